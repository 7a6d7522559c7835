// A game's progress variables listed once, as an X-macro, and everything made from that one
// list: the members, the field table, the reset and the save keys, so they never disagree.
//
// A list of Booleans is LIST(X) with an entry X(name) per flag; a list of several kinds is
// LIST(B, M, I, N) with entries B(name) a Boolean (false), M(name) a pick-up marker (an
// integer 0 or 1, starting at 0), I(name, start) an integer and N(name, start) a number.
// In the class body, TPL_FLAG_LIST(Class, LIST) or TPL_GLOBAL_LIST(Class, LIST) declares the
// members, each at its start value, and the list's visitor; then
//   addFlagFields(*this, fields)   adds each member to a field table under its own name,
//   resetFlags(*this)              sets each back to its start value,
//   flagSaveKeys<Class>(source)    gives a save key per member in list order,
// and TPL_FLAG_NAMES(LIST) gives the names of a list of Booleans in list order.
#pragma once

#include <string>
#include <vector>

#include "runtime/fields.h"
#include "template/document/SaveRecord.h"

#define TPL_FLAG_MEMBER(name) bool name = false;
#define TPL_MARKER_MEMBER(name) int name = 0;
#define TPL_INTEGER_MEMBER(name, start) int name = start;
#define TPL_NUMBER_MEMBER(name, start) double name = start;
#define TPL_FLAG_VISIT(name) v.flag(#name, &FlagOwner::name);
#define TPL_MARKER_VISIT(name) v.marker(#name, &FlagOwner::name);
#define TPL_INTEGER_VISIT(name, start) v.integer(#name, &FlagOwner::name, start);
#define TPL_NUMBER_VISIT(name, start) v.number(#name, &FlagOwner::name, start);
#define TPL_FLAG_TEXT(name) #name,

#define TPL_FLAG_LIST(Class, LIST)                                  \
    LIST(TPL_FLAG_MEMBER)                                           \
    using FlagOwner = Class;                                        \
    template <class V>                                              \
    static void visitFlags(V& v) {                                  \
        LIST(TPL_FLAG_VISIT)                                        \
    }

#define TPL_GLOBAL_LIST(Class, LIST)                                                       \
    LIST(TPL_FLAG_MEMBER, TPL_MARKER_MEMBER, TPL_INTEGER_MEMBER, TPL_NUMBER_MEMBER)        \
    using FlagOwner = Class;                                                               \
    template <class V>                                                                     \
    static void visitFlags(V& v) {                                                         \
        LIST(TPL_FLAG_VISIT, TPL_MARKER_VISIT, TPL_INTEGER_VISIT, TPL_NUMBER_VISIT)        \
    }

#define TPL_FLAG_NAMES(LIST) std::vector<std::string>{LIST(TPL_FLAG_TEXT)}

namespace tpl {

template <class C>
void addFlagFields(C& owner, rt::FieldMap& fields) {
    struct Adder {
        C& owner;
        rt::FieldMap& fields;
        void flag(const char* name, bool C::*m) { fields.add(name, owner.*m); }
        void marker(const char* name, int C::*m) { fields.add(name, owner.*m); }
        void integer(const char* name, int C::*m, int) { fields.add(name, owner.*m); }
        void number(const char* name, double C::*m, double) { fields.add(name, owner.*m); }
    } adder{owner, fields};
    C::visitFlags(adder);
}

template <class C>
void resetFlags(C& owner) {
    struct Resetter {
        C& owner;
        void flag(const char*, bool C::*m) { owner.*m = false; }
        void marker(const char*, int C::*m) { owner.*m = 0; }
        void integer(const char*, int C::*m, int start) { owner.*m = start; }
        void number(const char*, double C::*m, double start) { owner.*m = start; }
    } resetter{owner};
    C::visitFlags(resetter);
}

template <class C>
std::vector<SaveKey> flagSaveKeys(KeySource source = KeySource::Document) {
    struct Keys {
        KeySource source;
        std::vector<SaveKey> keys;
        void add(SaveKey k) {
            k.source = source;
            keys.push_back(std::move(k));
        }
        void flag(const char* name, bool C::*) { add(SaveKey::flag(name)); }
        void marker(const char* name, int C::*) { add(SaveKey::marker(name)); }
        void integer(const char* name, int C::*, int start) { add(SaveKey::integer(name, start)); }
        void number(const char* name, double C::*, double start) { add(SaveKey::number(name, start)); }
    } keys{source, {}};
    C::visitFlags(keys);
    return std::move(keys.keys);
}

}  // namespace tpl
