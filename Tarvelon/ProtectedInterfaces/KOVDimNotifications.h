#pragma once

#include "drawing/DimensionTypes.h"
#include "system/Notification.h"

class KOVCommand;

// The vocabulary of the dimension commands and their agents. A class is an event that a child sends to its father, the
// key of a query through SendCommandSpecificObject, or both. An answer points into the answerer's data, and is null
// when there is none.

#define KOV_NOTIFICATION(Class, Base)                                                                                  \
    class KOV_EXPORT Class : public Base                                                                               \
    {                                                                                                                  \
        KOV_CLASS(Class, Base);                                                                                        \
    }

/// The key under which a father subscribes to all the events of a dimension manipulator.
KOV_NOTIFICATION(KOVDimAgentManipulationNotif, KOVNotification);

/// The pointer has come onto a handle of the manipulator.
class KOV_EXPORT KOVDimAgentActivationNotif : public KOVDimAgentManipulationNotif
{
    KOV_CLASS(KOVDimAgentActivationNotif, KOVDimAgentManipulationNotif);

    KOVDimAgentActivationNotif(KOVCommand* fromCommand, KOVNotification* preactivation);

    /// S_OK when Control was held.
    KOVResult _controlPressed;
};

/// The dimension line is being dragged. The interaction that drives the drag is borrowed, for the gesture only.
class KOV_EXPORT KOVDimAgentDimLineDragNotif : public KOVDimAgentManipulationNotif
{
    KOV_CLASS(KOVDimAgentDimLineDragNotif, KOVDimAgentManipulationNotif);

    KOVDimAgentDimLineDragNotif(KOVCommand* fromCommand, KOVNotification* fromNotification)
        : _fromCommand(fromCommand), _fromNotification(fromNotification)
    {}

    KOVCommand* _fromCommand;
    KOVNotification* _fromNotification;
};

/// Asks a command about a measuring mode. The answer is a `bool`, true when the mode is not offered.
class KOV_EXPORT KOVDimAgentMeasureModeAvailabilityNotif : public KOVDimAgentManipulationNotif
{
    KOV_CLASS(KOVDimAgentMeasureModeAvailabilityNotif, KOVDimAgentManipulationNotif);

    explicit KOVDimAgentMeasureModeAvailabilityNotif(KOVDrwDimMeasuringMode mode = KOVDrwDimMeasuringMode::Projected)
        : _measureMode(mode)
    {}

    KOVDrwDimMeasuringMode _measureMode;
};

// Events of the manipulator and of its panels.

KOV_NOTIFICATION(KOVDimAgentDesactivationNotif, KOVDimAgentManipulationNotif);
KOV_NOTIFICATION(KOVDimAgentEndManipulationNotif, KOVDimAgentManipulationNotif);
KOV_NOTIFICATION(KOVDimAgentOverRunModifNotif, KOVDimAgentManipulationNotif);
KOV_NOTIFICATION(KOVDimAgentBlankingModifNotif, KOVDimAgentManipulationNotif);
KOV_NOTIFICATION(KOVDimAgentFunnelModeNotif, KOVDimAgentManipulationNotif);
KOV_NOTIFICATION(KOVDimAgentValueOrientationNotif, KOVDimAgentManipulationNotif);
KOV_NOTIFICATION(KOVDimAgentHalfDimNotif, KOVDimAgentManipulationNotif);

// Events of the manipulator that are also the query for the new value.

/// The answer is the `KOVExtensionLineSkeleton` whose anchor has changed.
KOV_NOTIFICATION(KOVDimAgentExtensionLineDragNotif, KOVDimAgentManipulationNotif);
/// The answer is an `int`.
KOV_NOTIFICATION(KOVDimAgentAngleSectorNotif, KOVDimAgentManipulationNotif);
KOV_NOTIFICATION(KOVDimAgentComplementaryAngleSectorNotif, KOVDimAgentAngleSectorNotif);
/// The answer, from the manipulator or from its command, is a `KOVDrwDimMeasuringMode`.
KOV_NOTIFICATION(KOVDimAgentModifyMeasureModeNotif, KOVDimAgentManipulationNotif);
/// The answer, from the manipulator or from its command, is a `KOVDrwDimRepresentationMode`.
KOV_NOTIFICATION(KOVDimAgentModifyCurvilinearRepNotif, KOVDimAgentManipulationNotif);
/// The answer, from the manipulator or from its command, is a `KOVDrwDimType`.
KOV_NOTIFICATION(KOVDimAgentModifyTypeNotif, KOVDimAgentManipulationNotif);

// Queries to the manipulator.

/// The answer to these two is the drag point, as a new `double[2]` that the asker frees: use `KOVAskPoint`.
KOV_NOTIFICATION(KOVDimAgentDimLineDragInSheetNotif, KOVDimAgentManipulationNotif);
KOV_NOTIFICATION(KOVDimAgentDimLineDragInViewNotif, KOVDimAgentManipulationNotif);
/// The answer is the manipulator attached to the dimension's representation.
KOV_NOTIFICATION(KOVDimAgentRepManipulatorNotif, KOVDimAgentManipulationNotif);
/// The answer, from the manipulator or from its command, is a `KOVDrwDimMode`.
KOV_NOTIFICATION(KOVDimAgentModifyModeNotif, KOVDimAgentManipulationNotif);
/// The answer, from the manipulator or from its command, is a `bool`.
KOV_NOTIFICATION(KOVDimAgentPartialCurveNotif, KOVDimAgentManipulationNotif);

/// Dispatched to the manipulator's subscribers with its `KOVDimensionSkeleton`, whose anchor choices they fill.
KOV_NOTIFICATION(KOVDimAgentAmbiguityInfoRequest, KOVNotification);

// Events of the selection engine and of the curve-extremity agent.

/// A pick was accepted.
KOV_NOTIFICATION(KOVDimCmdSelectionNotif, KOVNotification);
KOV_NOTIFICATION(KOVDimCmdMouseMovedNotif, KOVNotification);
/// A click in empty space has ended the selection.
KOV_NOTIFICATION(KOVDimCmdEndNotif, KOVNotification);
/// An end of the curve was chosen.
KOV_NOTIFICATION(KOVDimCurveExtremityAgentNotif, KOVNotification);

// Queries to a quick-dimension command.

/// The answer is an `int`.
KOV_NOTIFICATION(KOVDimNbSelectionNotif, KOVNotification);
/// The answer to these three is a `KOVAnn3D2DSelection`: the reference pick, and the two supports of the last pick.
KOV_NOTIFICATION(KOVDimFirstSelectionNotif, KOVNotification);
KOV_NOTIFICATION(KOVDimFirstSupportNotif, KOVNotification);
KOV_NOTIFICATION(KOVDimSecondSupportNotif, KOVNotification);
/// The answer is a `bool`.
KOV_NOTIFICATION(KOVDimSketcherModeNotif, KOVNotification);

#undef KOV_NOTIFICATION
