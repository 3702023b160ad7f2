/*
 * Builds a bag of many curve representations in one of two ways, then searches it around a moving
 * point. The curves are made beforehand, so time and memory cover the bag and its index alone.
 * Build time is the iteration's time, while the searches are reported as a counter.
 */
#include "Allocation.h"
#include "Field.h"

#include "visualisation/Representation.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <optional>

namespace {

using Clock = std::chrono::steady_clock;

/// The two ways of indexing a bag that is given a large drawing: child by child as each arrives, or all of them in
/// one pass at the end. Both then answer the searches of a pointer that moves over the field.
void IndexLargeBag(benchmark::State& state)
{
    const bool inOnePass = state.range(0) != 0;
    const auto inUse = [] { return static_cast<double>(Allocation::InUse()); };
    const auto milliseconds = [](Clock::duration duration) {
        return std::chrono::duration<double, std::milli>(duration).count();
    };
    for (auto _ : state) {
        std::vector<KOVHandle<KOVRep>> curves;
        curves.reserve(Field::Large);
        for (int index = 0; index < Field::Large; ++index)
            curves.push_back(KOVMake<KOV2DCurveRep>(Field::CurveOf(index, Field::Large)));

        const double before = inUse();
        const auto bag = KOVMake<KOV2DBagRep>();
        const Clock::time_point start = Clock::now();
        {
            // Optional, so that one loop serves both ways. The batch, if there is one, ends with
            // this block, before the first search.
            std::optional<KOV2DBagRep::Batch> batch;
            if (inOnePass)
                batch.emplace();
            for (const KOVHandle<KOVRep>& curve : curves)
                bag->AddChild(curve);
        }
        // A search before the clock is read, so that any indexing the bag leaves until then counts
        // as building and not as searching.
        bag->VisitChildrenIn({}, [](KOVRep&) { return true; });
        const Clock::time_point indexed = Clock::now();
        const double bytes = inUse() - before;

        constexpr int searches = 100'000;
        const double side = bag->GetContentBox().max.x;
        int found = 0;
        for (int search = 0; search < searches; ++search) {
            // Each coordinate is wrapped into the range from 0 to side: with a side of 1,000,
            // search 200 gives x = 1,462 - 1,000 = 462 and y = 634.
            const KOVMathPoint2D pointer{search * 7.31 - std::floor(search * 7.31 / side) * side,
                                         search * 3.17 - std::floor(search * 3.17 / side) * side};
            bag->VisitChildrenIn(KOVMathBox2D::Around(pointer, 4), [&found](KOVRep&) {
                ++found;
                return true;
            });
        }
        const Clock::time_point searched = Clock::now();

        state.SetIterationTime(std::chrono::duration<double>(indexed - start).count());
        state.counters["build_ms"] = milliseconds(indexed - start);
        state.counters["search_us"] = milliseconds(searched - indexed) * 1e3 / searches;
        // Both ways search for the same points, so their counts can be compared.
        state.counters["found"] = found;
        state.counters["bag_bytes_per_curve"] = bytes / Field::Large;
    }
}

BENCHMARK(IndexLargeBag)
    ->ArgName("inOnePass")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
