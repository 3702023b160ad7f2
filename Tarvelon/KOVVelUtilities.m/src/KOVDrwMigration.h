#pragma once

#include "drawing/Migration.h"

/// Remakes an annotation of an older kind as the current kind that offers `Current`, beside it, and deletes the old
/// one once the new one exists. Empty, and the old one stays, when it offers no migration or the migration fails or
/// gives nothing of that kind.
template <class Current>
KOVHandle<Current> KOVDrwMigrateToCurrent(const KOVIDrwMigrate_var& migration)
{
    KOVBaseUnknown_var migrated;
    if (!migration || Failed(migration->Migrate(Current::InterfaceId(), migrated)))
        return {};
    const KOVHandle<Current> current = migrated;
    if (current)
        KOVDftModelToolbox::DeleteSpec(migration);
    return current;
}
