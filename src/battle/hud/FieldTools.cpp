/*
 * Turns pointer and wheel events on the battlefield into camera moves, target picks, blasts and
 * dropped slugs, and runs the panel that switches between these tools. Presses, moves and releases
 * share one map of held pointers, whose size decides between panning and pinching. A short release
 * by a single finger goes on to the current tool mode. Refresh mirrors the match into the panel
 * and skips button states it has already shown.
 */
#include "battle/hud/FieldTools.h"

#include "battle/hud/HudBuilders.h"
#include "battle/match/Battlefield.h"
#include "battle/match/InputGates.h"
#include "battle/match/Match.h"
#include "battle/match/TeamAim.h"
#include "battle/orchestration/TurnDriver.h"
#include "battle/orchestration/WeaponRack.h"
#include "battle/view/BattleCamera.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiDocument.h"
#include "terrain/DestructibleTerrain.h"

#include <fmt/core.h>

namespace Brindax::Gameplay {

using namespace HudBuilders;

namespace {

// In panel units. Fingers almost on one point would give a huge or undefined ratio, so a pinch
// this tight leaves the zoom alone.
constexpr float PINCH_MINIMUM_SPREAD = 1.0f;
// Exponent per unit of wheel delta: 10 zooms by exp(0.35), about 1.42, and -10 by about 0.70, so
// equal turns back and forth cancel out.
constexpr float WHEEL_ZOOM_RATE = 0.035f;
// A factor below 1 brings the view closer. The two steps nearly undo each other: 0.75 * 1.33 =
// 0.9975.
constexpr float ZOOM_IN_STEP = 0.75f;
constexpr float ZOOM_OUT_STEP = 1.33f;

constexpr std::string_view modeCaption(ToolMode mode) {
    switch (mode) {
    case ToolMode::Blast: return "Blast mode — tap to destroy";
    case ToolMode::DropSlug: return "Drop slug — tap empty space";
    default: return "Pan mode — drag to explore";
    }
}

} // namespace

FieldTools::FieldTools(const HudContext& context, HudPanels& panels, Element& root, Button& toolsButton)
    : mContext(context), mPanels(panels), mToolsButton(toolsButton) {
    mViewport = &root.Add({.Name = "world-viewport"});
    mViewport->SetStyle(&Style::FlexGrow, 1.0f);
    mViewport->On(UiEventType::PointerDown, [this](UiEvent& event) { pressViewport(event); });
    mViewport->On(UiEventType::PointerMove, [this](UiEvent& event) { moveViewport(event); });
    mViewport->On(UiEventType::PointerUp, [this](UiEvent& event) { releaseViewport(event); });
    // A cancelled or lost pointer is dropped without a tap. Erasing an id that is already gone
    // does nothing.
    for (const UiEventType type : {UiEventType::PointerCancel, UiEventType::CaptureLost}) {
        mViewport->On(type, [this](UiEvent& event) { mPointers.erase(event.Pointer); });
    }
    mViewport->On(UiEventType::Wheel, [this](UiEvent& event) {
        if (!mContext.Time.IsPaused()) mContext.View.Zoom(std::exp(WHEEL_ZOOM_RATE * event.WheelDelta));
        event.StopPropagation();
    });
    mViewport->GeometryChanged.Subscribe(*this, [this] { fitToBattlefield(); });
    buildPanel();
}

void FieldTools::buildPanel() {
    // Over the battlefield, which keeps its size and takes the taps beside the panel, but not those on it.
    mPanel = &mViewport->Add({"preview-tools", "hud-panel hud-tools"});
    mPanel->SetVisible(false);
    // The panel is a child of the viewport, so its presses could otherwise travel on to the
    // viewport's handlers and start a drag or tap there.
    SwallowPointerEvents(*mPanel);
    AddPanelLabel(*mPanel, "Field tools", "hud-panel-title");
    ScrollView& scroll = AddScroll(*mPanel, "tools-scroll", "hud-panel-scroll");

    Element& mapRow = scroll.Add({.Classes = "hud-tool-row"});
    AddButton(mapRow, "New Map", [this] { mPanels.RequestNewMap(); });
    AddButton(mapRow, "Reset", [this] { mPanels.RequestRestart(); });
    mStatus = &AddPanelLabel(scroll, "", "hud-panel-copy");
    // Steps from Pan to Blast to DropSlug and round again: (2 + 1) % 3 = 0. The 3 has to match the
    // number of modes in the enum.
    mMode = &AddButton(scroll, modeCaption(ToolMode::Pan),
                       [this] { SetToolMode(static_cast<ToolMode>((static_cast<int>(mToolMode) + 1) % 3)); });

    Element& zoomRow = scroll.Add({.Classes = "hud-tool-row"});
    AddButton(zoomRow, "+", [this] { mContext.View.Zoom(ZOOM_IN_STEP); });
    AddButton(zoomRow, "\u2212", [this] { mContext.View.Zoom(ZOOM_OUT_STEP); });
    AddButton(zoomRow, "Whole map", [this] { mContext.View.Fit(); });

    mSlugStatus = &AddPanelLabel(scroll, "Test a fall with Drop slug mode.", "hud-panel-copy");
    Element& teamRow = scroll.Add({.Classes = "hud-tool-row"});
    mTeamButtons[0] = &AddButton(teamRow, "Slug", [this] { mContext.Turns.SelectCombatant(0); });
    mTeamButtons[1] = &AddButton(teamRow, "Grub", [this] { mContext.Turns.SelectCombatant(1); });
    mCharacterButton = &AddButton(scroll, "Type: Slug", [this] {
        if (const SlugController* active = mContext.CurrentMatch.ActiveCombatant()) {
            mContext.Turns.SelectCharacterType(LocalBattleRoster::NextType(active->Type()));
        }
    });
    mCharacterButton->SetName("character-choice");
}

void FieldTools::SetToolMode(ToolMode mode) {
    mToolMode = mode;
    mMode->SetText(modeCaption(mode));
    mMode->SetTooltip(modeCaption(mode));
}

// The open state lives in the gates; a call that would not change it returns before any touch is
// cancelled. Closing puts the mode back to Pan, so that later taps pick targets instead of
// blasting terrain.
void FieldTools::SetOpen(bool open) {
    if (open == mContext.Gates.IsToolsOpen()) return;
    mContext.CancelTouchInput();
    mContext.Gates.SetToolsOpen(open);
    if (!open) SetToolMode(ToolMode::Pan);
    mPanel->SetVisible(open);
    mToolsButton.SetClass("hud-selected", open);
}

void FieldTools::ShowMapSummary(std::string_view summary) {
    mStatus->SetText(summary);
}

void FieldTools::Cancel() {
    // The member is emptied before the loop runs, so a CaptureLost raised by a release cannot
    // erase from the map being walked.
    for (const auto& [pointer, position] : std::exchange(mPointers, {})) mViewport->ReleasePointer(pointer);
    mbMultiTouch = false;
    mTravel = 0.0f;
}

void FieldTools::Refresh() {
    const Match& match = mContext.CurrentMatch;
    const SlugController* test = match.TestSlug();
    mSlugStatus->SetText(!test             ? "Test a fall with Drop slug mode."
                         : test->IsAlive() ? "Test slug: alive"
                                           : "Test slug: eliminated by fall");
    // Without exactly two fighters and an active one, the team and type buttons keep what they
    // last showed.
    if (match.Combatants().size() != 2 || !match.ActiveCombatant()) return;
    const SlugController* actor = match.Combatants()[mContext.Aim.SelectedTeam()].Get();

    const std::array types{match.Combatants()[0]->Type(), match.Combatants()[1]->Type()};
    // The flag forces the first fill, since the default types could happen to equal the real ones.
    if (!mbTextsShown || types != mShownTypes || actor->Type() != mShownActorType) {
        for (int team = 0; team < 2; ++team) {
            mTeamButtons[team]->SetText(fmt::format("{}: {}", team + 1, NameOf(types[team])));
        }
        mCharacterButton->SetText(fmt::format("Type: {}", NameOf(actor->Type())));
        mShownTypes = types;
        mShownActorType = actor->Type();
        mbTextsShown = true;
    }
    const bool live = mContext.Gates.CanAcceptBattleInput();
    const int selected = mContext.Aim.SelectedTeam();
    // At most one team button is enabled, that of the selected team. The type button follows its
    // own rule.
    const std::array enablement{live && selected == 0, live && selected == 1,
                                match.TurnState() == ETurnState::Aiming && actor->IsAlive() && actor->IsGrounded()};
    // An empty optional equals no array, so the first pass to get here applies the states.
    if (enablement == mShownEnablement) return;
    for (int team = 0; team < 2; ++team) mTeamButtons[team]->SetEnabled(enablement[team]);
    mCharacterButton->SetEnabled(enablement[2]);
    mShownEnablement = enablement;
}

void FieldTools::fitToBattlefield() {
    // As many rows as the battlefield has room for; the scroll view shows the rest.
    mPanel->SetStyle(&Style::MaxHeight, Dimension(mViewport->ContentRect().Height));
}

void FieldTools::pressViewport(UiEvent& event) {
    if (mContext.Time.IsPaused()) return;
    mPointers[event.Pointer] = event.Position;
    mViewport->CapturePointer(event.Pointer);
    // A press with no other pointer held begins a new gesture. After a pinch, the finger left
    // behind can pan, but lifting it is not a tap, because the mark stays set until the next such
    // press or Cancel.
    if (mPointers.size() == 1) {
        mDown = event.Position;
        mTravel = 0.0f;
        mbMultiTouch = false;
    } else {
        mbMultiTouch = true;
    }
}

void FieldTools::moveViewport(UiEvent& event) {
    const auto tracked = mPointers.find(event.Pointer);
    if (mContext.Time.IsPaused() || tracked == mPointers.end()) return;
    const Vec2 previous = tracked->second;
    const Vec2 current = event.Position;
    // Path length, not distance from the start: 6 units out and 6 back count as 12, too far for a
    // tap.
    mTravel += Distance(current, previous);
    if (mPointers.size() >= 2) {
        // With three or more pointers held, the partner is the lowest other id, as the map is
        // sorted by id.
        const auto other =
            std::ranges::find_if(mPointers, [&](const auto& entry) { return entry.first != event.Pointer; });
        const Vec2 anchor = other->second;
        if (Distance(current, anchor) > PINCH_MINIMUM_SPREAD) {
            // Old spread over new: fingers going from 100 to 200 units apart zoom by 0.5, which is
            // closer.
            mContext.View.Zoom(Distance(previous, anchor) / Distance(current, anchor));
        }
    } else if (mToolMode == ToolMode::Pan) {
        // The step is passed from new to old, so the ground follows the finger.
        mContext.View.Pan(worldPosition(previous) - worldPosition(current));
    }
    tracked->second = current;
}

void FieldTools::releaseViewport(UiEvent& event) {
    if (mContext.Time.IsPaused() || !mPointers.contains(event.Pointer)) return;
    if (!mbMultiTouch && mTravel < TAP_TRAVEL) tap(mDown, event.Position, event.IsPrimary());
    mPointers.erase(event.Pointer);
    mViewport->ReleasePointer(event.Pointer);
}

// The two tools act where the finger went down, a target pick where it lifted.
void FieldTools::tap(Vec2 down, Vec2 release, bool primary) {
    switch (mToolMode) {
    case ToolMode::DropSlug: mContext.CurrentMatch.DropSlug(worldPosition(down)); return;
    case ToolMode::Blast: mContext.Field.Terrain().RemoveCircle(worldPosition(down), BLAST_RADIUS); return;
    case ToolMode::Pan: break;
    }
    // Only a tap on the open battlefield, not on a control or panel over it, picks a target.
    if (primary && mViewport->Bounds().Contains(release) && mContext.Document.Pick(release) == mViewport) {
        mContext.Rack.SelectTargetAt(worldPosition(release));
    }
}

// The document's scale comes first: at a scale of 2, (100, 50) becomes (200, 100) before the
// camera converts it.
Vec2 FieldTools::worldPosition(Vec2 panelPosition) const {
    return mContext.View.GetCamera().ScreenToWorld(panelPosition * mContext.Document.Scale());
}

} // namespace Brindax::Gameplay
