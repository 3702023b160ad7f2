#include "KOVAnalyzeSOForDressup.h"

#include "drawing/Sketch.h"
#include "frame/Selection.h"

namespace {

std::unique_ptr<KOVAnalyzeSOForDressup> Record(KOVMathPoint2D centre, double radius, KOVBaseUnknown* object)
{
    return std::make_unique<KOVAnalyzeSOForDressup>(std::array{centre.x, centre.y}.data(), radius, object);
}

std::unique_ptr<KOVAnalyzeSOForDressup> RecordOf(const KOVPathElement& path)
{
    if (const PUXCircle2D_var circle = path.FindElement<PUXCircle2D>())
        return Record(circle->GetArc().centre, circle->GetArc().radius, circle.Impl());
    if (const PUXPoint2D_var point = path.FindElement<PUXPoint2D>())
        return Record(point->GetPoint(), KOVAnalyzeSOForDressup::PointRadius, point.Impl());
    if (const PUXEllipse2D_var ellipse = path.FindElement<PUXEllipse2D>())
        return Record(ellipse->GetEllipse().centre, ellipse->GetEllipse().majorAxis.Norm(), ellipse.Impl());
    return nullptr;
}

} // namespace

KOVAnalyzeSOForDressup::KOVAnalyzeSOForDressup(const double* centre, double radius, KOVBaseUnknown* object)
    : _centre{centre[0], centre[1]}, _radius(radius), _object(object)
{}

KOVAnalyzeSOForDressup::~KOVAnalyzeSOForDressup() = default;

void KOVAnalyzeSOForDressup::ReplaceObject(double radius, KOVBaseUnknown* object)
{
    if (!object)
        return;
    _radius = radius;
    _object = object;
}

std::vector<std::unique_ptr<KOVAnalyzeSOForDressup>> KOVAnalyzeSOForDressup::AnalyzeSO(const KOVSO& selection)
{
    std::vector<std::unique_ptr<KOVAnalyzeSOForDressup>> records;
    for (const KOVSO::Path& path : selection) {
        if (auto record = RecordOf(*path))
            records.push_back(std::move(record));
    }
    return records;
}

void KOVAnalyzeSOForDressup::AnalyzeSO(KOVSO* selection, KOVRawCollPV* list)
{
    if (!selection || !list)
        return;
    for (auto& record : AnalyzeSO(*selection))
        list->Append(record.release());
}
