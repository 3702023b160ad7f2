/*
 * Composes the name of a view from pieces and stores it as the view's alias. A caller fetches
 * pieces with GetParameter, deactivates the relation, hands Redefine the pieces with a body such
 * as "a1+a2+a3", and activates it again, which joins the texts. ViewName is itself the relation
 * called "Formula", and it starts active, so Redefine fails until Deactivate has been called.
 */
#include "drawing/ViewName.h"

#include "model/Drawing.h"
#include "model/Face.h"
#include "model/View.h"
#include "system/Catalog.h"
#include "system/Settings.h"

namespace host {

namespace {

// Its text is fixed when it is made: after a change of type or rank, a new piece has to be
// fetched.
class NamePiece final : public KOVILurParm
{
public:
    explicit NamePiece(KOVUnicodeString text) : _text(std::move(text)) {}
    KOVUnicodeString Show() const override { return _text; }

private:
    KOVUnicodeString _text;
};

class ViewName final : public Face<View>,
                       public KOVIDrwViewNameParameters,
                       public KOVILurRelationExp,
                       public KOVIBovActivable
{
    KOV_FACE(ViewName, "View");

    KOVILurRelationExp_var GetRelation(std::string_view name) override { return name == "Formula" ? this : nullptr; }

    KOVILurParm_var GetParameter(std::string_view name) const override
    {
        const KOVString type = KOVText::BuildFromNum(static_cast<int>(Self().GetViewType()));
        if (name == "Prefix")
            return KOVMake<NamePiece>(KOVMsgCatalog::BuildMessage("KOVDrwViewNames", "Type" + type));
        // Rank 1 adds nothing to the name, rank 2 adds " 2".
        if (name == "Ident")
            return KOVMake<NamePiece>(Rank() == 1 ? "" : " " + KOVText::BuildFromNum(Rank()));
        if (name == "Suffix")
            return KOVMake<NamePiece>(KOVReadSetting(KOVDraftingOptions, "ViewNameSuffix", KOVUnicodeString()));
        return {};
    }

    KOVResult Redefine(const std::vector<KOVILurParm_var>& arguments, std::string_view body) override
    {
        if (_active)
            return E_FAIL;
        std::vector<KOVILurParm_var> terms;
        // The size of the literal includes its closing null, so the step is 3: a term and its
        // plus. In "a1+a2" terms start at 0 and 3, and 6 ends the loop. An empty body or a
        // trailing plus gives an empty term, which is refused.
        for (std::size_t start = 0; start <= body.size(); start += std::size("a1")) {
            const std::string_view term = body.substr(start, body.find('+', start) - start);
            // "a2" gives index 1. "a0" gives -1, which becomes a huge unsigned number and fails
            // the range test below.
            const std::size_t index = term.size() == 2 && term[0] == 'a' ? term[1] - '1' : arguments.size();
            if (index >= arguments.size() || !arguments[index])
                return E_INVALIDARG;
            terms.push_back(arguments[index]);
        }
        _terms = std::move(terms);
        return S_OK;
    }

    bool IsActive() const override { return _active; }
    void Deactivate() override { _active = false; }

    void Activate() override
    {
        _active = true;
        KOVUnicodeString name;
        for (const KOVILurParm_var& term : _terms)
            name += term->Show();
        // Without terms, or with empty texts only, the view keeps the alias it has.
        if (!name.empty())
            Self().SetAlias(name);
    }

private:
    int Rank() const
    {
        const auto* sheet = dynamic_cast<const Sheet*>(Self().GetSheet().Get());
        return sheet ? sheet->RankOfView(Self()) : 1;
    }

    std::vector<KOVILurParm_var> _terms;
    bool _active = true;
};

KOV_ADD_FACE(KOVIDrwViewNameParameters, ViewName);

} // namespace

} // namespace host
