#pragma once
// The registry of named operations: interface buttons, delayed calls by name
// and the command console all reach a behaviour's public operations here.
#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <typeindex>
#include <utility>

namespace eng {

class Behaviour;
using Operation = std::function<void(Behaviour&)>;

struct BehaviourType {
    std::string name;
    std::map<std::string, Operation> operations;
};

class OperationRegistry {
public:
    static void add(std::type_index type, std::string name, std::map<std::string, Operation> ops);
    static const BehaviourType* byType(std::type_index type);
    static const BehaviourType* byName(const std::string& name);
    static std::type_index typeOf(const BehaviourType& t);
    /// Runs `operation` on `b`; false when its type has no such operation.
    static bool call(Behaviour& b, const std::string& operation);
};

/// Registers a behaviour type's name and its public, argument-free operations.
/// Use at namespace scope in the behaviour's .cpp:
///   static const bool reg = eng::registerBehaviour<MenuSystem>("MenuSystem",
///       {LAPAK_OP(MenuSystem, klikPlay), LAPAK_OP(MenuSystem, klikQuit)});
template <class T>
bool registerBehaviour(const char* name, std::initializer_list<std::pair<const char*, void (T::*)()>> ops = {}) {
    std::map<std::string, Operation> table;
    for (auto& [opName, fn] : ops) {
        auto member = fn;
        table[opName] = [member](Behaviour& b) { (static_cast<T&>(b).*member)(); };
    }
    OperationRegistry::add(typeid(T), name, std::move(table));
    return true;
}

#define LAPAK_OP(Type, op) std::pair<const char*, void (Type::*)()>(#op, &Type::op)

} // namespace eng
