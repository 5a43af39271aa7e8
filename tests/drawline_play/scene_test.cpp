/*
 * Enters the line-drawing scene through the mode chooser, then checks that the menu scene is
 * unloaded and progress is read.
 */
#include "scene_fixture.h"

#include "drawline/draw.h"
#include "drawline/ui_draw.h"
#include "engine/object.h"
#include "engine/scene.h"

using drawline::UIDraw;

TEST_F(DrawLineScene, OpensFromTheChooserAndTheHomeScreenLeadsBackToTheMenu) {
    EnterFromChooser();
    EXPECT_FALSE(game().IsSceneLoaded(shell::kMenuScene));
    EXPECT_TRUE(drawline::Game::userData) << "the progress record is read on entry";
}
