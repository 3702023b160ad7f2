/*
 * Puts raster and vector images into views and tells listeners when a picture moves or its image
 * is replaced. The factory functions differ only in the image type they demand and share
 * MakePicture, which does the checking before a Picture exists. From then on the setters validate
 * their input and pass an edit to Change, which writes the state in one go and informs the
 * listeners afterwards. Undo and other touches from outside reach the listeners through OnTouch
 * instead.
 */
#include "drawing/Pictures.h"
#include "model/AnnotationFactory.h"
#include "model/Drawing.h"
#include "model/Element.h"
#include "visualisation/Representation.h"

#include <algorithm>

namespace host {

namespace {

constexpr const char* BitmapAttribute = "Bitmap";

/// A picture is made, and stays, within the bounds of a drawing.
bool IsPlaceable(KOVMathPoint2D centre)
{
    // The distance from the origin is what counts, not each coordinate by itself.
    return centre.IsFinite() && centre.AsVector().Norm() < GetDrwTolerance(KOVDrwTolerance::Infinite);
}
bool IsPlaceable(KOVMathVector2D size)
{
    const double bound = GetDrwTolerance(KOVDrwTolerance::Infinite);
    // A side of zero is allowed, a negative one is not.
    return std::isfinite(size.x) && std::isfinite(size.y) && size.x >= 0 && size.y >= 0 && size.x < bound &&
           size.y < bound;
}

/// A raster or vector image in a frame upright in its view.
class Picture final : public Element,
                      public KOVIDrwPicture,
                      public KOVIDibPicture,
                      public KOVISpecAttrAccess,
                      public KOVIYimPictureModelObservable
{
    KOV_ELEMENT(Picture, Element, "DrwPicture");

    // Change replaces this state as a whole, so a new field added here is journaled along with the
    // others.
    struct State
    {
        KOVMathPoint2D centre;
        KOVMathVector2D size;
        std::shared_ptr<const KOVImage> image;
        bool ratioLocked = false;
        std::array<double, 4> margins{};
    };

    // The image must not be null, as its size is asked for here. Braces evaluate from left to
    // right, so the size is read before the pointer is moved away; the order of centre, size and
    // image in State matters for this.
    Picture(std::shared_ptr<const KOVImage> image, KOVMathPoint2D centre)
        : _state(*this, {centre, image->GetNaturalSize(), std::move(image)})
    {}

    KOVResult GetSize(double& width, double& height) const override
    {
        width = _state->size.x;
        height = _state->size.y;
        return S_OK;
    }
    std::shared_ptr<const KOVImage> GetImage() const override { return _state->image; }
    KOVMathPoint2D GetPosition() const override { return _state->centre; }
    KOVResult SetPosition(KOVMathPoint2D centre) override
    {
        if (!IsPlaceable(centre))
            return E_FAIL;
        Change([&](State& state) { state.centre = centre; });
        return S_OK;
    }
    KOVResult SetSize(double width, double height) override
    {
        if (!IsPlaceable(KOVMathVector2D{width, height}))
            return E_FAIL;
        Change([&](State& state) { state.size = {width, height}; });
        return S_OK;
    }
    bool GetAspectRatioLock() const override { return _state->ratioLocked; }
    void SetAspectRatioLock(bool locked) override
    {
        Change([&](State& state) { state.ratioLocked = locked; });
    }
    std::array<double, 4> GetMargins() const override { return _state->margins; }
    KOVResult SetMargins(const std::array<double, 4>& margins) override
    {
        // Margins need only be finite; negative ones are accepted.
        if (!std::ranges::all_of(margins, [](double margin) { return std::isfinite(margin); }))
            return E_FAIL;
        Change([&](State& state) { state.margins = margins; });
        return S_OK;
    }

    std::array<KOVMathPoint2D, 4> GetCorners() const override
    {
        const KOVMathVector2D half = _state->size * 0.5;
        // With centre (10, 5) and size (8, 4), the box runs from (6, 3) to (14, 7).
        return KOVMathBox2D::Between(_state->centre - half, _state->centre + half).Corners();
    }

    std::optional<KOVISpecAttrKey> GetAttrKey(const KOVString& name) const override
    {
        return name == BitmapAttribute ? std::optional(KOVISpecAttrKey{name}) : std::nullopt;
    }
    std::optional<double> GetReal(const KOVISpecAttrKey&) const override { return std::nullopt; }
    KOVResult SetReal(const KOVISpecAttrKey&, double) override { return E_FAIL; }
    std::optional<std::string> GetOctets(const KOVISpecAttrKey& key) const override
    {
        // An image without encoded bytes reads as having no value, just like an unknown key.
        const std::shared_ptr<const KOVEncodedImage> encoded = _state->image->GetEncoded();
        if (key.name != BitmapAttribute || !encoded)
            return std::nullopt;
        return encoded->bytes;
    }
    /// The bytes of a file of the same kind; they replace the image shown.
    KOVResult SetOctets(const KOVISpecAttrKey& key, const std::string& value) override
    {
        // The present image reads the bytes, and if it can make nothing of them the picture stays
        // as it was. Centre and size are kept, so the new image fills the old frame whatever its
        // own proportions.
        std::shared_ptr<const KOVImage> image = key.name == BitmapAttribute ? _state->image->FromBytes(value) : nullptr;
        if (!image)
            return E_FAIL;
        Change([&](State& state) { state.image = std::move(image); });
        return S_OK;
    }

    void AddListener(KOVIYimPictureModelListener* listener) override
    {
        // Listeners are held weakly: adding one does not keep it alive. One added twice is told
        // twice, and a single RemoveListener takes out both entries.
        if (listener)
            _listeners.emplace_back(listener);
    }
    void RemoveListener(KOVIYimPictureModelListener* listener) override
    {
        std::erase_if(_listeners, [listener](const auto& held) { return !held || held.Get() == listener; });
    }

    KOVDescription Describe() const override
    {
        const std::array<KOVMathPoint2D, 4> corners = GetCorners();
        KOVDescription description{"picture"};
        description.Add("at", GetPosition())
            .Add("size", std::vector<double>{_state->size.x, _state->size.y})
            .Add("box", std::vector<KOVMathPoint2D>{corners[0], corners[2]});
        // The pixel entry appears only for images that can give a count.
        if (const std::optional<KOVPixelCount> pixels = _state->image->GetPixelCount())
            description.Add("pixels", std::vector<int>{pixels->columns, pixels->rows});
        return description.Add("format", KOVUnicodeString(_state->image->GetFormatName()));
    }

protected:
    void Draw(KOV2DBagRep& bag) const override
    {
        const std::array<KOVMathPoint2D, 4> corners = GetCorners();
        // Maps the unit square onto the frame: the two edges leaving corner 0 become the axes and
        // corner 0 the origin. For a frame from (6, 3) to (14, 7) these are (8, 0), (0, 4) and (6,
        // 3).
        const KOVMathTransformation2D placement{corners[1] - corners[0], corners[3] - corners[0],
                                                corners[0].AsVector()};
        // An image that gives no representation leaves nothing to see, but the frame below can
        // still be picked.
        if (KOVHandle<KOVRep> image = _state->image->BuildRep(placement))
            bag.AddChild(image);
        // The frame is hit anywhere inside, whatever the image shows.
        bag.Add<KOV2DPolygonRep>(KOV2DPolygonRep::Ring(corners.begin(), corners.end()),
                                 KOV2DPolygonRep::Fill::Invisible);
    }

    void OnTouch() override
    {
        // The edit made by Change touches the picture before the new state is in place, and
        // listeners told at that moment would read the old one. Change tells them itself once it
        // has written.
        if (!_changing)
            TellListeners();
    }

private:
    template <class Edit>
    void Change(Edit edit)
    {
        // The edit works on a copy, so the old state remains for comparing images.
        State changed = *_state;
        edit(changed);
        {
            const bool wasChanging = std::exchange(_changing, true);
            // This has to be settled before the write, after which the old image is no longer
            // there to compare with. Pointers are compared, not contents: a new image with equal
            // bytes counts as a change.
            const bool imageChanged = changed.image != _state->image;
            _state.Edit() = std::move(changed);
            // The earlier value is restored rather than false, so a change made within another
            // stays silent and the outer one does the telling.
            _changing = wasChanging;
            if (!_changing)
                TellListeners(imageChanged);
        }
    }

    // A touch from outside, such as an undo, does not say what differs, so by default the image
    // counts as changed too.
    void TellListeners(bool imageChanged = true)
    {
        std::erase_if(_listeners, [](const auto& held) { return !held; });
        // The loop runs over a copy because a listener may add or remove listeners while it is
        // being told. One that has died since the copy was made is skipped; one removed meanwhile
        // but still alive is told this last time.
        for (const auto listeners = _listeners; const auto& listener : listeners) {
            if (!listener)
                continue;
            listener->OnPictureMoved();
            if (imageChanged)
                listener->OnImageChanged();
        }
    }

    Journaled<State> _state;
    std::vector<KOVWeak<KOVIYimPictureModelListener>> _listeners;
    bool _changing = false;
};

KOVIDrwPicture_var MakePicture(View& view, std::shared_ptr<const KOVImage> image, KOVImage::Type type,
                               KOVMathPoint2D position)
{
    // The null test must come first, since the others ask the image. The natural size becomes the
    // first size of the picture and so has to meet the same bounds as SetSize. A refusal gives an
    // empty result and leaves the view unchanged.
    if (!image || image->GetType() != type || !IsPlaceable(position) || !IsPlaceable(image->GetNaturalSize()))
        return {};
    return view.Create<Picture>(std::move(image), position);
}

} // namespace

KOVIDrwPicture_var AnnotationFactory::CreatePixelPicture(std::shared_ptr<const KOVImage> image, KOVMathPoint2D position)
{
    return MakePicture(Self(), std::move(image), KOVImage::Type::Pixel, position);
}

KOVIDrwPicture_var AnnotationFactory::CreateVectorPicture(std::shared_ptr<const KOVImage> image,
                                                          KOVMathPoint2D position)
{
    return MakePicture(Self(), std::move(image), KOVImage::Type::Vector, position);
}

} // namespace host
