/*
 * Adds a picture, a sound button and a title object to the confirmation screen, kept in handles
 * that the template fills and the getters read.
 */
#pragma once

#include "framework/presentation/dialog/screens/Confirm.h"
#include "framework/presentation/dialog/screens/IEnlarge.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Handle.h"

namespace Common::Ui::Dialog {

// The enlarged-picture screen of the game's stills.
class Enlarge : public Dravo::URP::DIalog::Confirm, public virtual IEnlarge {
public:
    // Read from the handle at each call, so callers should test the pointer every time rather than
    // keep it.
    ui::RawImage* Image() const override { return _image.Get(); }
    ui::Button* SoundButton() const override { return _soundButton.Get(); }
    // Without a title object, nothing happens.
    void TitleActive(bool active) override {
        if (auto* title = _title.Get()) title->SetActive(active);
    }

    // Set by the template.
    void SetImage(ui::RawImage* image) { _image = image; }
    void SetSoundButton(ui::Button* button) { _soundButton = button; }
    void SetTitleObject(engine::GameObject* title) { _title = title; }

private:
    engine::Handle<ui::RawImage> _image;
    engine::Handle<ui::Button> _soundButton;
    // Has no getter: outside code can only switch it through TitleActive.
    engine::Handle<engine::GameObject> _title;
};

}  // namespace Common::Ui::Dialog
