/*
 * Declares the play and edit operations that a concrete editable actor must supply.
 */
#pragma once

namespace Dravo::Actor::Editable {

class IEditableActor {
public:
    virtual ~IEditableActor() = default;
    virtual void Play() = 0;
    virtual void Edit() = 0;
};

}  // namespace Dravo::Actor::Editable
