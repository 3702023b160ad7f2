#pragma once

#include "geometry/Math.h"
#include "system/Object.h"

class KOVCommand;
class KOVPathElement;

KOV_HANDLE(KOVIEdit);
KOV_HANDLE(KOVIEditMove2D);
KOV_HANDLE(KOVIEditMovePanel);
KOV_HANDLE(KOVIMove2D);

/// What a double click on an element does.
class KOVIEdit : public virtual KOVBaseUnknown
{
    KOV_INTERFACE(KOVIEdit);

    /// Starts the command that edits the element, or shows its panel, and answers it; null when there is none. The path
    /// may be null.
    virtual KOVCommand* Activate(KOVPathElement* path) = 0;
};

/// How the user moves an element. While no command runs, the editor keeps one manipulation agent for each selected
/// element that offers one, made when the drawing is next picked or drawn, and tells these agents of each other.
class KOVIEditMove2D : public virtual KOVBaseUnknown
{
    KOV_INTERFACE(KOVIEditMove2D);

    /// A new manipulation agent, which the caller owns; null when the element can't be moved that way now.
    virtual KOVCommand* Translate() = 0;
    virtual KOVCommand* Rotate() = 0;

    /// Each is given the whole displacement since the drag began, on the sheet.
    virtual void BeginMove(const KOVMathTransformation2D& total) = 0;
    virtual void Move(const KOVMathTransformation2D& total) = 0;
    virtual void EndMove(const KOVMathTransformation2D& total) = 0;
};

/// Whether a panel of coordinates may go with an element's drag.
class KOVIEditMovePanel : public virtual KOVBaseUnknown
{
    KOV_INTERFACE(KOVIEditMovePanel);

    virtual bool CanUseMovePanel() = 0;
};

/// An element that can be displaced as a whole.
class KOVIMove2D : public virtual KOVBaseUnknown
{
    KOV_INTERFACE(KOVIMove2D);

    /// In its view's coordinates.
    virtual void Move(const KOVMathTransformation2D& displacement) = 0;
};
