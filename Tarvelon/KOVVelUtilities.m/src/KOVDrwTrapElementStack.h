#pragma once

#include "drawing/Views.h"

/// The elements of one view and one type that lie in a rectangle of the window around the pointer. The rectangle is
/// sized to hold 10 to 20 of them. On a crowded screen the set stays empty.
class KOVDrwTrapElementStack : public KOVSO
{
    KOV_CLASS(KOVDrwTrapElementStack, KOVSO);

    /// Without a viewer it never finds anything.
    explicit KOVDrwTrapElementStack(KOVViewer* viewer);

    void ReadWindowSize();
    /// Another view empties the set; an empty handle is ignored.
    void SetCurrentView(const KOVIView_var& view);
    void SetReferenceIID(const KOVInterfaceId& type) { _type = type.name; }

    /// Refills the set from a rectangle in pixels, and answers its size. When the rectangle holds too much, the set is
    /// empty and the answer is above the wanted maximum.
    int PickInTrap(int centreX, int centreY, int halfWidth, int halfHeight);
    void FillAroundMouse();

private:
    KOVWeak<KOVViewer> _viewer;
    int _windowWidth = 1280;
    int _windowHeight = 1024;
    KOVIView_var _view;
    KOVString _type = KOVBaseUnknown::ClassName();
};
