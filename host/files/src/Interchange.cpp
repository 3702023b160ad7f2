/*
 * Presents a file as a fixed chain of nodes and reads points and planes from XML attributes. After
 * InitParsing succeeds, a caller goes from the product to its instance, from there to the
 * representation, and gets the whole file as its buffer. Input that can't be used gives an empty
 * result or E_FAIL.
 */
#include "files/Interchange.h"

#include "FileAccess.h"
#include "readers/SvgValues.h"

namespace {

template <std::size_t Count>
std::optional<std::array<double, Count>> Numbers(const KOVLightXmlElementItf& element, std::string_view attribute)
{
    try {
        const std::vector<double> values = host::svg::ReadNumbers(element.Attribute(attribute));
        // The count must match exactly: "1 2" is no vector, and neither is "1 2 3 4".
        if (values.size() != Count)
            return std::nullopt;
        std::array<double, Count> numbers;
        for (std::size_t index = 0; index < Count; ++index)
            numbers[index] = host::Checked(values[index]);
        return numbers;
    } catch (const KOVFileError&) {
        return std::nullopt;
    }
}

std::optional<KOVMathVector> Vector(const KOVLightXmlElementItf& element, std::string_view attribute)
{
    const auto numbers = Numbers<3>(element, attribute);
    return numbers ? std::optional(KOVMathVector{(*numbers)[0], (*numbers)[1], (*numbers)[2]}) : std::nullopt;
}

} // namespace

KOVResult KOVKelvoParser::InitParsing(const KOVUnicodeString& path)
{
    // Dropped before reading, so that after a failure the parser has no root, instead of showing
    // the previous file.
    _document.reset();
    try {
        _document = host::ReadWholeFile(path);
    } catch (const KOVFileError&) {
        return E_FAIL;
    }
    _product.name = host::FileNameOf(path);
    return S_OK;
}

const KOVKelvoNode* KOVKelvoParser::GetProductStructureRootReference() const
{
    return _document ? &_product : nullptr;
}

std::vector<const KOVKelvoNode*> KOVKelvoParser::GetRepInstancesFromReference3D(const KOVKelvoNode& reference) const
{
    // Nodes are known by address, not by content: a copy of the product has no instances. The
    // pointers handed out lead to members and last as long as the parser.
    if (&reference != &_product)
        return {};
    return {&_instance};
}

const KOVKelvoNode* KOVKelvoParser::GetReferenceRepFromInstanceRep(const KOVKelvoNode& instance) const
{
    return &instance == &_instance ? &_representation : nullptr;
}

std::optional<std::string> KOVKelvoParser::GetDrawingRepresentationBuffer(const KOVKelvoNode& representation) const
{
    // The caller gets its own copy of the document, or nothing if none is loaded.
    return &representation == &_representation ? _document : std::nullopt;
}

std::optional<KOVMathPoint2D>
KOVKelvoLightTranslatorServices::TranslateKelvo2DPoint(const KOVLightXmlElementItf& element)
{
    const auto x = Numbers<1>(element, "x");
    const auto y = Numbers<1>(element, "y");
    return x && y ? std::optional(KOVMathPoint2D{x->front(), y->front()}) : std::nullopt;
}

std::optional<KOVMathPlane> KOVKelvoLightTranslatorServices::TranslateKelvoPlane(const KOVLightXmlElementItf& element)
{
    const auto origin = Vector(element, "origin");
    const auto u = Vector(element, "u");
    const auto v = Vector(element, "v");
    // The norm of the cross product is near zero for parallel, zero or very short vectors, which
    // span no plane.
    if (!origin || !u || !v || u->Cross(*v).Norm() < KOVMathLengthTolerance)
        return std::nullopt;
    // The direction of u is kept and v is made perpendicular to it. With u = (2, 0, 0) and v = (1,
    // 3, 0), u x v is (0, 0, 6), and crossing that with u gives (0, 12, 0), normalized (0, 1, 0).
    return KOVMathPlane{KOVMathPoint{} + *origin, u->Normalized(), u->Cross(*v).Cross(*u).Normalized()};
}
