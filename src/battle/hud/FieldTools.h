#pragma once

#include "battle/hud/HudContext.h"
#include "fighters/CharacterType.h"

#include <array>
#include <map>
#include <optional>

namespace Brindax::Engine {
class Button;
class Element;
class Label;
struct UiEvent;
} // namespace Brindax::Engine

namespace Brindax::Gameplay {

/// What a tap on the battlefield does while the field tools are open.
enum class ToolMode { Pan, Blast, DropSlug };

/// The battlefield's gestures (one finger pans, two pinch, the wheel zooms, a tap picks a target or uses a tool) and
/// the field tools panel that lies over the battlefield.
class FieldTools : public Tracked {
public:
    /// Panel units that a press may travel and still be a tap.
    static constexpr float TAP_TRAVEL = 10.0f;
    static constexpr float BLAST_RADIUS = 1.5f;

    /// Builds the battlefield into `root` and the panel over it, and lights `toolsButton` while the panel is open.
    FieldTools(const HudContext& context, HudPanels& panels, Element& root, Button& toolsButton);

    Element& Viewport() const { return *mViewport; }
    void SetToolMode(ToolMode mode);
    void SetOpen(bool open);
    /// After a new map.
    void ShowMapSummary(std::string_view summary);

    /// Forgets every finger on the battlefield.
    void Cancel();
    /// Each frame: the team and kind buttons, and the test fighter's line.
    void Refresh();

private:
    void buildPanel();
    void fitToBattlefield();
    void pressViewport(UiEvent& event);
    void moveViewport(UiEvent& event);
    void releaseViewport(UiEvent& event);
    void tap(Vec2 down, Vec2 release, bool primary);
    Vec2 worldPosition(Vec2 panelPosition) const;

    HudContext mContext;
    HudPanels& mPanels;
    Button& mToolsButton;
    Element* mPanel = nullptr;
    Element* mViewport = nullptr;
    Label* mStatus = nullptr;
    Button* mMode = nullptr;
    Label* mSlugStatus = nullptr;
    std::array<Button*, 2> mTeamButtons{};
    Button* mCharacterButton = nullptr;
    std::array<CharacterType, 2> mShownTypes{};
    CharacterType mShownActorType{};
    bool mbTextsShown = false;
    /// Which of the team buttons and the kind button take input, as last shown.
    std::optional<std::array<bool, 3>> mShownEnablement;

    /// Each pointer pressed on the battlefield, where it was last.
    std::map<int, Vec2> mPointers;
    Vec2 mDown{0.0f};
    float mTravel = 0.0f;
    ToolMode mToolMode = ToolMode::Pan;
    bool mbMultiTouch = false;
};

} // namespace Brindax::Gameplay
