#include "Script.h"

#include "drawing/Clipboard.h"
#include "files/Documents.h"

namespace replay {

namespace {

/// What another program copied, in the formats that it offers; with `link`, it can also be linked to.
void Clipboard(User&, Words& words)
{
    std::vector<std::string> names{words.Word("a format")};
    while (!words.AtEnd())
        names.push_back(words.Word("a format"));
    const bool link = names.size() > 1 && names.back() == "link";
    if (link)
        names.pop_back();
    KOVListPtrKOVFormat formats;
    for (const std::string& name : names)
        formats.Append(KOVFormat::RegisterFormat(name));
    if (link)
        formats.Append(KOVFormat::RegisterFormat(KOVFormatName::Link));
    KOVGetObjectClipboard()->SetFormats(std::move(formats));
}

enum class DocumentKind
{
    Part,
    Product
};

/// A new window on the part or product of that name, which is opened unless another window shows it.
void Window(User&, Words& words)
{
    const DocumentKind kind =
        words.Choice<DocumentKind>("document kind", {{"part", DocumentKind::Part}, {"product", DocumentKind::Product}});
    const std::string name = words.Word("NAME");
    const char* className = kind == DocumentKind::Part ? KOVPart::ClassName() : KOVProduct::ClassName();
    KOVFrmLayout& layout = *KOVFrmLayout::GetCurrentLayout();
    KOVHandle<KOVDocument> document;
    for (const KOVFrmWindow* window : layout.GetWindows()) {
        const KOVHandle<KOVDocument> shown = window->GetDocument();
        if (shown && shown->IsA() == std::string_view(className) && shown->displayName() == name)
            document = shown;
    }
    if (!document) {
        document = kind == DocumentKind::Part ? KOVHandle<KOVDocument>(KOVMake<KOVPart>(name))
                                              : KOVHandle<KOVDocument>(KOVMake<KOVProduct>(name));
    }
    layout.OpenWindow(document);
}

const bool added = AddVerbs({
    {"clipboard FORMAT... [link]", Clipboard},
    {"window part|product NAME", Window},
});

} // namespace

} // namespace replay
