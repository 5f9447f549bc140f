/*
 * Lays out the top strip in the order of construction: status, health cards, then the buttons,
 * whose actions go to the camera, the host or the other panels.
 */
#include "battle/hud/HudHeader.h"

#include "battle/hud/HudBuilders.h"
#include "battle/match/InputGates.h"
#include "battle/view/BattleCamera.h"

namespace Brindax::Gameplay {

using namespace HudBuilders;

HudHeader::HudHeader(const HudContext& context, HudPanels& panels, Element& root)
    : mHeader(&root.Add({"preview-header", "hud-header"})), mRow(&mHeader->Add({.Classes = "hud-header-row"})),
      mStatus(&mRow->Add<Label>({"combat-status", "hud-status"})), mHealth(*mRow) {
    // Lets the pointer through between the buttons.
    mHeader->SetPickable(false);
    mRow->SetPickable(false);
    AddHudIconButton(*mRow, "touch-home", "Home", "home", [&panels] { panels.RequestReturnHome(); });
    // The action holds a copy of the context, which refers to the same battle objects. `panels` is
    // captured by reference and must outlive the buttons.
    AddHudIconButton(*mRow, "touch-center", "Center", "center", [context] { context.View.FocusActiveSlug(); });
    mToolsButton = &AddHudIconButton(*mRow, "touch-tools", "Tools", "tools", [context, &panels] {
        const bool open = context.Gates.IsToolsOpen();
        if (!open) panels.CloseMatchMenu();
        panels.SetToolsOpen(!open);
    });
    AddHudIconButton(*mRow, "touch-pause", "Pause", "pause", [context] { context.Host.SetPaused(true); });
}

float HudHeader::Bottom() const {
    return mHeader->Bounds().Max().y;
}

} // namespace Brindax::Gameplay
