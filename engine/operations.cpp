/*
 * Keeps a process-wide table of behaviour types and their named operations, found by C++ type or
 * by name. add() fills both maps, and call() goes from an object's type to the operation and runs
 * it.
 */
#include "engine/operations.hpp"

#include <typeinfo>
#include <unordered_map>

#include "engine/behaviour.hpp"

namespace eng {

namespace {
struct Tables {
    std::unordered_map<std::type_index, BehaviourType> byType;
    std::unordered_map<std::string, std::type_index> byName;
};
// Built on first use, so registrations that run during static initialisation in other source files
// find it ready.
Tables& tables() { static Tables t; return t; }
}

void OperationRegistry::add(std::type_index type, std::string name, std::map<std::string, Operation> ops) {
    auto& t = tables();
    // Must come before the next line, which moves name away. Registering again replaces the entry.
    t.byName.insert_or_assign(name, type);
    t.byType.insert_or_assign(type, BehaviourType{std::move(name), std::move(ops)});
}

const BehaviourType* OperationRegistry::byType(std::type_index type) {
    auto& t = tables();
    auto it = t.byType.find(type);
    return it == t.byType.end() ? nullptr : &it->second;
}

const BehaviourType* OperationRegistry::byName(const std::string& name) {
    auto& t = tables();
    auto it = t.byName.find(name);
    return it == t.byName.end() ? nullptr : byType(it->second);
}

std::type_index OperationRegistry::typeOf(const BehaviourType& bt) {
    // at() throws std::out_of_range when the name was never registered.
    return tables().byName.at(bt.name);
}

bool OperationRegistry::call(Behaviour& b, const std::string& operation) {
    // The lookup is by exact type, so operations registered for a base class are not found for a
    // derived one.
    const BehaviourType* t = byType(typeid(b));
    if (!t) return false;
    auto it = t->operations.find(operation);
    if (it == t->operations.end()) return false;
    it->second(b);
    return true;
}

} // namespace eng
