#pragma once

#include "engine/ref.h"
#include "shell/base/panel.h"

namespace engine {
class Object;
}

namespace shell {

class LevelItem;
class ScrollView;

// The puzzle mode's stage list: pages copied from the template "LevelBoard", one item per row
// of the level table, locked above UserData.maxLevel. Tapping an unlocked stage stores it and
// loads the play scene; the back button (and the Back key) returns to the chooser or the home
// screen. The list is built once per menu-scene load, by Show or by the table loader's
// callback, whichever finds the rows first.
class LevelPanel : public Panel {
public:
    static constexpr const char* kContentPath = "Scroll View/Viewport/Content";
    static constexpr const char* kTemplateName = "LevelBoard";

    static engine::Ref<ScrollView> scrollView;
    engine::Ref<engine::Object> levelContentTFM;
    engine::Ref<engine::Object> levelBoardTemplate;
    engine::Ref<engine::Object> explanation;
    bool Lock = true;  // until Show has asked for the list once

    void Awake() override;
    void Update() override;
    void Show() override;

    void LoadLevelData();
    void LevelItem_Click(LevelItem* item);
    void BackToHomeClick();
    void ExplanationOpen();
    void ExplanationClose();

    bool built() const { return built_; }

private:
    // Stacks the active pages from the top of the content and sizes it to hold them.
    void ArrangePages();
    bool built_ = false;
};

}  // namespace shell
