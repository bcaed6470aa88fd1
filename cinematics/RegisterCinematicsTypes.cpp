/*
 * Makes the cinematics types known to the engine's reflection by name, in one call. The platform's
 * type groups are registered first, then the enum, then the records and components, each under a
 * string name.
 */
#include "cinematics/RegisterCinematicsTypes.h"

#include "cinematics/ConversationMember.h"
#include "cinematics/ConversationMembersEnum.h"
#include "cinematics/CustomBlendRoutine.h"
#include "cinematics/CutSceneManager.h"
#include "cinematics/CutSceneState.h"
#include "cinematics/CutsceneActivity.h"
#include "cinematics/DialogueManager.h"
#include "cinematics/Dialogues.h"
#include "cinematics/Lenscraft_Blend.h"
#include "cinematics/PositonCutSceneCam.h"
#include "cinematics/StateText.h"
#include "platform/anim/RegisterAnimTypes.h"
#include "platform/audio/AudioTypes.h"
#include "platform/packages/vcam/RegisterVcamTypes.h"
#include "platform/render/RegisterRenderTypes.h"
#include "platform/ui/RegisterUiTypes.h"

void registerCinematicsTypes() {
    // The canvas and the cameras first: the cinematics' fields refer to their types by name.
    ui::registerUiTypes();
    audio::registerAudioTypes();
    render::registerRenderTypes();
    vcam::registerVcamTypes();
    anim::registerAnimTypes();

    // Pairs each enumerator with its name; a new enumerator needs its own pair here to be found by
    // name.
    engine::registerEnum<ConversationMembersEnum>("ConversationMembersEnum",
                                                  {{"Singin", ConversationMembersEnum::Singin},
                                                   {"Apes", ConversationMembersEnum::Apes},
                                                   {"Aliens", ConversationMembersEnum::Aliens}});
    using namespace Zell::CutScene;
    // Records come before the types that hold them: StateText is used by
    // Lenscraft_Blend.CutSceneState, which in turn is used by Lenscraft_Blend.
    engine::registerType<StateText>("StateText");
    engine::registerType<CutSceneState>("CutSceneState");
    engine::registerType<CutSceneManager>("CutSceneManager");
    // The owner's name is part of this one because a separate CutSceneState is registered above,
    // and the two must not share a name.
    engine::registerType<Lenscraft_Blend::CutSceneState>("Lenscraft_Blend.CutSceneState");
    engine::registerType<Lenscraft_Blend>("Lenscraft_Blend");
    engine::registerType<CustomBlendRoutine>("CustomBlendRoutine");
    engine::registerType<CutsceneActivity>("CutsceneActivity");
    engine::registerType<PositonCutSceneCam>("PositonCutSceneCam");
    using namespace Tessaly::DialogueScript;
    engine::registerType<Dialogues>("Dialogues");
    engine::registerType<ConversationMember>("ConversationMember");
    engine::registerType<DialogueManager>("DialogueManager");
}
