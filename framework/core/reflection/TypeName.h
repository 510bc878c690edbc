#pragma once

#include <string>
#include <typeinfo>

namespace Dravo {

// The short name of a type: its own name without namespaces, enclosing classes or template
// arguments ("Dravo::Procedure::Scene::SceneFlow" -> "SceneFlow"). Managers are found by C++
// type, but their objects ("SceneFlow (QX)") and hook folders ("Hook/SceneFlow") are named
// after the class as written, so nothing has to be declared per manager and a derived manager
// gets its own name through typeid of the object.
std::string TypeName(const std::type_info& type);

template <class T>
std::string TypeName() {
    return TypeName(typeid(T));
}

}  // namespace Dravo
