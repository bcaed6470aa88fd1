/*
 * Gives the canvas enumerations and component types their registered names, enumerations first and
 * components after. The strings are separate from the C++ names, so renaming a class or an
 * enumerator here does not change the name it is registered under.
 */
#include "platform/ui/RegisterUiTypes.h"

#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ElementRect.h"
#include "platform/ui/Image.h"
#include "platform/ui/Joystick.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace ui {

void registerUiTypes() {
    // Each enumerator is paired with its name by hand, so a new one has to be added to this list
    // as well.
    engine::registerEnum<TextAlignment>("TextAlignment", {{"UpperLeft", TextAlignment::UpperLeft},
                                                          {"UpperCenter", TextAlignment::UpperCenter},
                                                          {"UpperRight", TextAlignment::UpperRight},
                                                          {"MiddleLeft", TextAlignment::MiddleLeft},
                                                          {"MiddleCenter", TextAlignment::MiddleCenter},
                                                          {"MiddleRight", TextAlignment::MiddleRight},
                                                          {"LowerLeft", TextAlignment::LowerLeft},
                                                          {"LowerCenter", TextAlignment::LowerCenter},
                                                          {"LowerRight", TextAlignment::LowerRight}});
    engine::registerEnum<FillDirection>(
        "FillDirection", {{"Horizontal", FillDirection::Horizontal}, {"Vertical", FillDirection::Vertical}});
    // Registered under a longer name than in C++, because a bare "Direction" would not say whose
    // it is.
    engine::registerEnum<Scrollbar::Direction>("ScrollbarDirection",
                                               {{"LeftToRight", Scrollbar::Direction::LeftToRight},
                                                {"TopToBottom", Scrollbar::Direction::TopToBottom}});
    // The nested `Kind` likewise gets a name of its own, "LayoutKind"; LayoutGroup's `kind` field
    // has this type.
    engine::registerEnum<LayoutGroup::Kind>(
        "LayoutKind", {{"Vertical", LayoutGroup::Kind::Vertical}, {"Grid", LayoutGroup::Kind::Grid}});
    engine::registerType<Canvas>("Canvas");
    engine::registerType<ElementRect>("ElementRect");
    engine::registerType<CanvasGroup>("CanvasGroup");
    // Graphic cannot be created on its own, as its constructor is protected, but Image and
    // RawImage name it as their base when they describe their fields.
    engine::registerType<Graphic>("Graphic");
    engine::registerType<Text>("Text");
    engine::registerType<Image>("Image");
    engine::registerType<RawImage>("RawImage");
    engine::registerType<Button>("Button");
    engine::registerType<Slider>("Slider");
    engine::registerType<Joystick>("Joystick");
    engine::registerType<Scrollbar>("Scrollbar");
    engine::registerType<LayoutGroup>("LayoutGroup");
    engine::registerType<ScrollView>("ScrollView");
}

} // namespace ui
