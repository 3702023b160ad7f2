#pragma once

#include "dimensions/LineUp.h"
#include "system/Error.h"

namespace host::dimensions {

/// The result of the work; or, when it raises a host error, an empty handle, the error being left as the last one.
template <class Work>
auto OrLastError(Work work) -> decltype(work())
{
    try {
        return work();
    } catch (const KOVError& error) {
        KOVError::SetLastError(std::make_unique<KOVDrwError>(error.GetMsgId(), error.GetMsgCatalog()));
        return {};
    }
}

/// What the three kinds of system share. Its dimensions are its children, and are shown in its bag.
class System : public Element,
               public KOVIDrwDimSystem,
               public KOVIDrwDimSystemMdl,
               public KOVIDrwDimSystemPro,
               public KOVIDrwDimLineUp
{
    KOV_ELEMENT(System, Element, "DrwDimSystem");

    /// Makes the system in the dimension's view, and takes the dimension in.
    static KOVHandle<System> Around(Dimension& first, KOVDimSystemType type);

    std::vector<KOVIDrwDimDimension_var> GetDimensions() const override;

    KOVIDrwDimDimension_var AddDimension(const KOVAnnSelection& selection, bool complementary,
                                         bool associative) override;
    void Explode() override;
    void Move(Vector offset, KOVDimMove part) override;
    void BeginMove() override;
    void EndMove() override;

    bool HasAutomaticFunnels() const override { return false; }

    KOVIDrwDimDimension_var GetBaseDimension() const override { return Base(); }
    void LineUp() override { Align(std::nullopt); }
    void LineUp(Point point) override { Align(point); }

    KOVDescription Describe() const override;

protected:
    Dimensions Members() const;
    /// Null when there is no member.
    virtual Dimension* Base() const;
    /// The subject from which a further dimension starts, and which of its supports.
    virtual std::pair<Subject, size_t> Start() const;
    /// Gives a new member its place among the others, of which `base` was the base.
    virtual void Arrange(Dimension& added, const Dimension& base);
    virtual KOVHuxLineUpEngine MakeEngine() const;
    /// Where a member's line goes when the base's has moved from one point to another, and `turned` to the other side
    /// of the geometry.
    virtual Point Follow(Point member, Point baseFrom, Point baseTo, bool turned) const;

    void Align(std::optional<Point> through);

private:
    KOV2DBagRep* BagOfChildren() override { return _bag.Get(); }
    KOVHandle<KOVRep> RenewRep(const KOVHandle<KOVRep>&) override { return Dress(_bag); }

    KOVHandle<KOV2DBagRep> _bag = KOVMake<KOV2DBagRep>();
};

} // namespace host::dimensions
