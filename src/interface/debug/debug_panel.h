#pragma once

#include "foundation/prelude.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

namespace game {

/// The developer menu: jumps to any level, finishes this one, and hands out money, tickets and items.
class DebugPanel : public Component {
public:
    static void Describe(Schema<DebugPanel>& schema);

    void SetLevel(int id);
    void FinishLevel();
    void GiveMoney();
    void GiveTickets();
    void DisableUI() { Deactivate(); }
    void Deactivate();

private:
    void OnStart() override;

    void AddThingButtons();

    const Template* selectionTemplate = nullptr;
    Ref<SceneObject> selectionParent;
    const Template* thingTemplate = nullptr;  ///< A button with an image named "Icon".
    Ref<SceneObject> thingsParent;
};

class LevelSelectionButton : public Component {
public:
    static void Describe(Schema<LevelSelectionButton>& schema);

    void Initialize(int id, DebugPanel& panel);
    void OnClick() { debugPanel->SetLevel(levelId); }

private:
    Ref<Label> selfText;
    const Sprite* mapSprite = nullptr;
    Ref<DebugPanel> debugPanel;
    int levelId = 0;
};

}  // namespace game
