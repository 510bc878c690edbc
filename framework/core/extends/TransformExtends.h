/*
 * Sets or shifts a transform's position, scale and angles through one small set of private
 * templates. Whole-vector setters go straight to the engine, while the other forms name a getter
 * and setter pair and hand it to Put, Add or AddTo, which read the current vector, change it and
 * write it back. No state is kept here, so each of those calls works from what the transform
 * reports at that moment. RemoveChildrens stands apart and acts on the child objects.
 */
#pragma once

#include "platform/engine/math/Vector3.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/core/RectTransform.h"

namespace Dravo::Utilities::Extends {

// Transform helpers whose receiver is the transform: for each of five values, set all three
// components, set one, add to all or add to one. The one-axis forms read the value they write
// and keep its other two components.
struct TransformExtends {
    // World position.
    static void SetPosition(engine::Transform& self, float x, float y, float z) {
        // This calls the transform's own SetPosition, not this static function again. No read is
        // needed because all three components are replaced.
        self.SetPosition({x, y, z});
    }
    static void SetPositionX(engine::Transform& self, float x) {
        // From a position of (1, 2, 3), x = 5 writes (5, 2, 3).
        Put<&engine::Transform::position, &engine::Transform::SetPosition>(self, &engine::Vector3::x, x);
    }
    static void SetPositionY(engine::Transform& self, float y) {
        Put<&engine::Transform::position, &engine::Transform::SetPosition>(self, &engine::Vector3::y, y);
    }
    static void SetPositionZ(engine::Transform& self, float z) {
        Put<&engine::Transform::position, &engine::Transform::SetPosition>(self, &engine::Vector3::z, z);
    }
    static void AddPosition(engine::Transform& self, float x, float y, float z) {
        // The amount runs along the world axes, so the object's own rotation does not turn it: (1,
        // 2, 3) plus (0, 0, 4) gives (1, 2, 7).
        Add<&engine::Transform::position, &engine::Transform::SetPosition>(self, {x, y, z});
    }
    static void AddPositionX(engine::Transform& self, float x) {
        AddTo<&engine::Transform::position, &engine::Transform::SetPosition>(self, &engine::Vector3::x, x);
    }
    static void AddPositionY(engine::Transform& self, float y) {
        AddTo<&engine::Transform::position, &engine::Transform::SetPosition>(self, &engine::Vector3::y, y);
    }
    static void AddPositionZ(engine::Transform& self, float z) {
        AddTo<&engine::Transform::position, &engine::Transform::SetPosition>(self, &engine::Vector3::z, z);
    }

    // Local position.
    static void SetLocalPosition(engine::Transform& self, float x, float y, float z) {
        self.SetLocalPosition({x, y, z});
    }
    static void SetLocalPositionX(engine::Transform& self, float x) {
        // Both accessors must be the local ones. A local getter with the world setter would also
        // compile, as the types match, but would write parent-relative numbers as a world
        // position.
        Put<&engine::Transform::localPosition, &engine::Transform::SetLocalPosition>(self,
                                                                                     &engine::Vector3::x, x);
    }
    static void SetLocalPositionY(engine::Transform& self, float y) {
        Put<&engine::Transform::localPosition, &engine::Transform::SetLocalPosition>(self,
                                                                                     &engine::Vector3::y, y);
    }
    static void SetLocalPositionZ(engine::Transform& self, float z) {
        Put<&engine::Transform::localPosition, &engine::Transform::SetLocalPosition>(self,
                                                                                     &engine::Vector3::z, z);
    }
    static void AddLocalPosition(engine::Transform& self, float x, float y, float z) {
        // The amount is in the parent's space: under an unrotated parent of scale 2, adding 1 to x
        // moves the object 2 world units.
        Add<&engine::Transform::localPosition, &engine::Transform::SetLocalPosition>(self, {x, y, z});
    }
    static void AddLocalPositionX(engine::Transform& self, float x) {
        AddTo<&engine::Transform::localPosition, &engine::Transform::SetLocalPosition>(
            self, &engine::Vector3::x, x);
    }
    static void AddLocalPositionY(engine::Transform& self, float y) {
        AddTo<&engine::Transform::localPosition, &engine::Transform::SetLocalPosition>(
            self, &engine::Vector3::y, y);
    }
    static void AddLocalPositionZ(engine::Transform& self, float z) {
        AddTo<&engine::Transform::localPosition, &engine::Transform::SetLocalPosition>(
            self, &engine::Vector3::z, z);
    }

    // Local scale.
    static void SetLocalScale(engine::Transform& self, float x, float y, float z) {
        self.SetLocalScale({x, y, z});
    }
    static void SetLocalScaleX(engine::Transform& self, float x) {
        // One axis of an even scale makes it uneven: (2, 2, 2) with x = 1 becomes (1, 2, 2).
        Put<&engine::Transform::localScale, &engine::Transform::SetLocalScale>(self, &engine::Vector3::x, x);
    }
    static void SetLocalScaleY(engine::Transform& self, float y) {
        Put<&engine::Transform::localScale, &engine::Transform::SetLocalScale>(self, &engine::Vector3::y, y);
    }
    static void SetLocalScaleZ(engine::Transform& self, float z) {
        Put<&engine::Transform::localScale, &engine::Transform::SetLocalScale>(self, &engine::Vector3::z, z);
    }
    static void AddLocalScale(engine::Transform& self, float x, float y, float z) {
        // The amount is summed, not multiplied: (2, 2, 2) plus (1, 1, 1) gives (3, 3, 3), not a
        // doubling. There is no lower limit, so a negative amount can take a component to zero or
        // below.
        Add<&engine::Transform::localScale, &engine::Transform::SetLocalScale>(self, {x, y, z});
    }
    static void AddLocalScaleX(engine::Transform& self, float x) {
        AddTo<&engine::Transform::localScale, &engine::Transform::SetLocalScale>(self, &engine::Vector3::x,
                                                                                 x);
    }
    static void AddLocalScaleY(engine::Transform& self, float y) {
        AddTo<&engine::Transform::localScale, &engine::Transform::SetLocalScale>(self, &engine::Vector3::y,
                                                                                 y);
    }
    static void AddLocalScaleZ(engine::Transform& self, float z) {
        AddTo<&engine::Transform::localScale, &engine::Transform::SetLocalScale>(self, &engine::Vector3::z,
                                                                                 z);
    }

    // World rotation as euler angles, in degrees.
    static void SetEulerAngles(engine::Transform& self, float x, float y, float z) {
        self.SetEulerAngles({x, y, z});
    }
    static void SetEulerAnglesX(engine::Transform& self, float x) {
        // The y and z kept are the angles the engine reports now. One rotation has several euler
        // forms, so they need not be the numbers last written.
        Put<&engine::Transform::eulerAngles, &engine::Transform::SetEulerAngles>(self, &engine::Vector3::x,
                                                                                 x);
    }
    static void SetEulerAnglesY(engine::Transform& self, float y) {
        Put<&engine::Transform::eulerAngles, &engine::Transform::SetEulerAngles>(self, &engine::Vector3::y,
                                                                                 y);
    }
    static void SetEulerAnglesZ(engine::Transform& self, float z) {
        Put<&engine::Transform::eulerAngles, &engine::Transform::SetEulerAngles>(self, &engine::Vector3::z,
                                                                                 z);
    }
    static void AddEulerAngles(engine::Transform& self, float x, float y, float z) {
        // Sums angle by angle. This is not the same as composing a second rotation onto the
        // current one once more than one axis is involved.
        Add<&engine::Transform::eulerAngles, &engine::Transform::SetEulerAngles>(self, {x, y, z});
    }
    static void AddEulerAnglesX(engine::Transform& self, float x) {
        AddTo<&engine::Transform::eulerAngles, &engine::Transform::SetEulerAngles>(self, &engine::Vector3::x,
                                                                                   x);
    }
    static void AddEulerAnglesY(engine::Transform& self, float y) {
        // The sum is not wrapped here: 350 read plus 20 passes 370 to the setter, the same heading
        // as 10.
        AddTo<&engine::Transform::eulerAngles, &engine::Transform::SetEulerAngles>(self, &engine::Vector3::y,
                                                                                   y);
    }
    static void AddEulerAnglesZ(engine::Transform& self, float z) {
        AddTo<&engine::Transform::eulerAngles, &engine::Transform::SetEulerAngles>(self, &engine::Vector3::z,
                                                                                   z);
    }

    // Local rotation as euler angles, in degrees.
    static void SetLocalEulerAngles(engine::Transform& self, float x, float y, float z) {
        self.SetLocalEulerAngles({x, y, z});
    }
    static void SetLocalEulerAnglesX(engine::Transform& self, float x) {
        // Measured against the parent, so the result equals the world angle only when the parent
        // is unrotated.
        Put<&engine::Transform::localEulerAngles, &engine::Transform::SetLocalEulerAngles>(
            self, &engine::Vector3::x, x);
    }
    static void SetLocalEulerAnglesY(engine::Transform& self, float y) {
        Put<&engine::Transform::localEulerAngles, &engine::Transform::SetLocalEulerAngles>(
            self, &engine::Vector3::y, y);
    }
    static void SetLocalEulerAnglesZ(engine::Transform& self, float z) {
        Put<&engine::Transform::localEulerAngles, &engine::Transform::SetLocalEulerAngles>(
            self, &engine::Vector3::z, z);
    }
    static void AddLocalEulerAngles(engine::Transform& self, float x, float y, float z) {
        Add<&engine::Transform::localEulerAngles, &engine::Transform::SetLocalEulerAngles>(self, {x, y, z});
    }
    static void AddLocalEulerAnglesX(engine::Transform& self, float x) {
        // A negative amount turns the other way: 30 with -45 passes -15 to the setter.
        AddTo<&engine::Transform::localEulerAngles, &engine::Transform::SetLocalEulerAngles>(
            self, &engine::Vector3::x, x);
    }
    static void AddLocalEulerAnglesY(engine::Transform& self, float y) {
        AddTo<&engine::Transform::localEulerAngles, &engine::Transform::SetLocalEulerAngles>(
            self, &engine::Vector3::y, y);
    }
    static void AddLocalEulerAnglesZ(engine::Transform& self, float z) {
        AddTo<&engine::Transform::localEulerAngles, &engine::Transform::SetLocalEulerAngles>(
            self, &engine::Vector3::z, z);
    }

    // Destroys the object of every direct child at the end of the frame; until then the children
    // are still there and still counted. The receiver's own object stays. A layout rectangle is
    // taken as its object's transform.
    static void RemoveChildrens(engine::Transform& self);
    // The argument is the engine transform, so overload resolution picks the function above rather
    // than this one again.
    static void RemoveChildrens(ui::RectTransform& self) { RemoveChildrens(self.transform()); }

private:
    using Getter = engine::Vector3 (engine::Transform::*)() const;
    using Setter = void (engine::Transform::*)(engine::Vector3);
    using Axis = float engine::Vector3::*;

    // Replaces one component. The accessor pair is fixed at compile time as template arguments,
    // while the axis is an ordinary argument. Get and Set must name the same value; their types
    // alone do not ensure that.
    template <Getter Get, Setter Set>
    static void Put(engine::Transform& self, Axis axis, float component) {
        // The getter returns by value, so this is a copy, and the transform does not change until
        // the setter gets it back.
        engine::Vector3 value = (self.*Get)();
        // The member pointer selects the field: with &engine::Vector3::y, only value.y is
        // overwritten.
        value.*axis = component;
        (self.*Set)(value);
    }
    // Shifts all three components with one read and one write. A zero amount still calls the
    // setter.
    template <Getter Get, Setter Set>
    static void Add(engine::Transform& self, engine::Vector3 amount) {
        (self.*Set)((self.*Get)() + amount);
    }
    // Works like Put but keeps the old component as the starting point: (1, 2, 3) with the y axis
    // and 5 gives (1, 7, 3).
    template <Getter Get, Setter Set>
    static void AddTo(engine::Transform& self, Axis axis, float amount) {
        engine::Vector3 value = (self.*Get)();
        value.*axis += amount;
        (self.*Set)(value);
    }
};

}  // namespace Dravo::Utilities::Extends
