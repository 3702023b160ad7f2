#include "annotations/Parameter.h"

#include "annotations/Text.h"

void host::Parameter::Set(const KOVUnicodeString& value)
{
    if (std::exchange(_value, value) == value)
        return;
    Touch();
    for (const KOVHandle<Text> text : Dependents()) {
        if (text)
            text->Publish(KOVDrwTextNotifUpdate::Origin::LinkChanged);
    }
}
