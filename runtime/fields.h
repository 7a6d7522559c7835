// Field tables: each object declares its public fields once, by name, and the save record,
// the runner's expect/print and the tree dump all go through that one table.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "runtime/value.h"

namespace rt {

class FieldMap {
public:
    // Bind a member by reference; the map must not outlive the object that owns the members.
    void add(std::string name, bool& ref);
    void add(std::string name, int& ref);
    void add(std::string name, std::int64_t& ref);
    void add(std::string name, double& ref);
    void add(std::string name, std::string& ref);
    void add(std::string name, std::vector<int>& ref);  // a list of integers
    void add(std::string name, Value& ref);              // any plain value
    // A computed field; `set` may be empty for a read-only field.
    void add(std::string name, std::function<Value()> get, std::function<bool(const Value&)> set);

    bool has(const std::string& name) const;
    std::optional<Value> get(const std::string& name) const;
    // Sets a field from a value of a fitting type (an integer field takes an integer or a
    // whole number, a number field takes either, a Boolean only a Boolean, a list of
    // integers only a list of integers). Returns false and changes nothing otherwise.
    bool set(const std::string& name, const Value& value);

    // Names in declaration order.
    std::vector<std::string> names() const;

private:
    struct Entry {
        std::string name;
        std::function<Value()> get;
        std::function<bool(const Value&)> set;
    };
    const Entry* find(const std::string& name) const;
    std::vector<Entry> entries_;
};

}  // namespace rt
