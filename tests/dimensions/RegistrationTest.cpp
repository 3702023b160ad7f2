/*
 * Compares what the dictionary returns for a name with the address of the symbol exported under
 * the matching name, first for commands and then for extensions of live objects. Equal addresses
 * show that the registration and the exported function belong together. The previews are looked up
 * by symbol alone.
 */
#include "DimensionTest.h"

#include "drawing/EditorToolbox.h"
#include "system/Dictionary.h"

#include <dlfcn.h>

using namespace testing;

namespace {

using Registration = DimensionTest;

void* Exported(const std::string& symbol)
{
    // The search covers what the process has loaded with global visibility, and a name that is not
    // found gives null.
    return dlsym(RTLD_DEFAULT, symbol.c_str());
}

/// A host that knows only the names finds every command of dimension creation, each through the factory that the
/// library exports under its name.
TEST_F(Registration, EveryDimensionCommandHasItsExportedFactory)
{
    const char* const commands[] = {
        "KOVDrw2DConstraintPanel",
        "KOVDrwAngleDimCmd",
        "KOVDrwDiameterDimCmd",
        "KOVDrwDimChangeAngleSectorCmd",
        "KOVDrwDimChangeMeasureModeCmd",
        "KOVDrwDimChangeOrientationCmd",
        "KOVDrwDimChangeRepresentationModeCmd",
        "KOVDrwDimExtendToCenterCmd",
        "KOVDrwDimInvertPartialLengthCmd",
        "KOVDrwDimRadDiaSwitchCmd",
        "KOVDrwLengthDistanceDimCmd",
        "KOVDrwQuickDimCmdNew",
        "KOVDrwRadiusDimCmd",
        "KOVDrwRestoreValuePosCmd",
    };
    // The copy into a std::string lets the prefix be joined with +, so that KOVDrwAngleDimCmd is
    // looked up as fctCreateKOVDrwAngleDimCmd.
    for (const std::string command : commands) {
        SCOPED_TRACE(command);
        const KOVCommandEntry* const entry = KOVDictionary::FindCommand(command);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(reinterpret_cast<void*>(entry->factory), Exported("fctCreate" + command));
    }
}

/// Each extension comes from the creator that the library exports under its interface's and its class's names.
TEST_F(Registration, EveryExtensionOfTheDrawingItsViewsAndItsDimensionsHasItsExportedCreator)
{
    // Both must exist before the table is built, because its rows look up d and s at once.
    Play("dimension d length base\n dimension-system s chained o p east");
    const struct
    {
        KOVBaseUnknown_var object;
        const char* interface;
        // The symbol is spelled out because its prefix does not follow from the class:
        // KOVDrwDimEdit has CreateBOA for KOVIEditMove2D but CreateTIE for KOVIEditMovePanel.
        const char* creator;
    } extensions[] = {
        {KOVDftEditorToolbox::GetActiveWorkingForm(), "KOVIHuxSettingSnapContext",
         "CreateBOAKOVIHuxSettingSnapContextKOVEDrawingSettingSnapContext"},
        {KOVDftEditorToolbox::GetActiveWorkingForm(), "KOVIHuxPathElementAgentContextSpecific",
         "CreateBOAKOVIHuxPathElementAgentContextSpecificKOVEDrwDrawingHuxPathElementAgentContextSpecific"},
        {KOVDftEditorToolbox::GetActiveWorkingView(), "KOVIHuxContextSpecific",
         "CreateBOAKOVIHuxContextSpecificKOVEViewHuxContextSpecific"},
        {user->Find("d"), "KOVIEditMove2D", "CreateBOAKOVIEditMove2DKOVDrwDimEdit"},
        {user->Find("d"), "KOVIEditMovePanel", "CreateTIEKOVIEditMovePanelKOVDrwDimEdit"},
        {user->Find("s"), "KOVIEditMove2D", "CreateBOAKOVIEditMove2DKOVDrwDimSystemEdit"},
        {user->Find("s"), "KOVIEditMovePanel", "CreateTIEKOVIEditMovePanelKOVDrwDimSystemEdit"},
    };
    for (const auto& each : extensions) {
        SCOPED_TRACE(each.creator);
        ASSERT_TRUE(each.object);
        const KOVDictionary::Creator creator = KOVDictionary::FindCreator(*each.object, each.interface);
        // Null has to be ruled out first, since a symbol that is not found is null too and would
        // compare equal.
        ASSERT_NE(creator, nullptr);
        EXPECT_EQ(reinterpret_cast<void*>(creator), Exported(each.creator));
    }

    // The previews belong to agents that only a running command has.
    for (const char* preview :
         {"KOVDrwDimIntersectionVisu", "KOVDrwDimPartialCurveVisu", "KOVDrwGeomTypeVisu", "KOVDrwRecognitionVisu"})
        EXPECT_NE(Exported(std::string("CreateTIEKOVI2DGeoVisu") + preview), nullptr) << preview;
}

} // namespace
