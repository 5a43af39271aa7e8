#pragma once

namespace engine {
class Scene;
}

namespace shell {

// Builds "GamePlay": the camera, the play ground below every stage, and over it the canvas
// "UIPlay" with the head-up display and the four dialogs.
//
// Stages 87 and 125 each keep a component on the play screen, outside their own scene. The
// shell knows them only by class name: when "Stage87Main" (or "Stage125Main") is registered
// with engine::ComponentFactory, the play scene carries an object of that name with the
// component, holding a hidden button "butt" whose click runs the component's method "Fun"
// (registered with RegisterMethod). The component takes `butt` from its child.
void BuildPlayScene(engine::Scene& scene);

}  // namespace shell
