#pragma once

#include <string>

#include "engine/math.h"
#include "engine/object.h"
#include "engine/ui/image.h"
#include "shell/base/scene_kit.h"

namespace shell {

// A play dialog's frame: its hidden root `name` with the screen component T, a dim over the game
// that keeps taps from it, and the paper box of `size` its content goes in.
template <class T>
struct DialogFrame {
    T* screen = nullptr;
    engine::Object* root = nullptr;
    engine::Object* box = nullptr;
};

template <class T>
DialogFrame<T> AddDialogFrame(engine::Object* parent, const std::string& name, engine::Vec2 size) {
    DialogFrame<T> frame;
    frame.root = kit::AddGroup(parent, name);
    frame.root->SetActive(false);
    frame.screen = frame.root->template AddComponent<T>();
    kit::AddBlock(frame.root, "Dim", kit::color::kDim);
    frame.box = kit::AddImage(frame.root, "Dialog", "UI/panel", {}, size)->gameObject();
    return frame;
}

}  // namespace shell
