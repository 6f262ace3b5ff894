/*
 * Sets, deletes, checks and lists stored preferences for scripts. Each command first makes sure a
 * store is open and reports or prints its absence otherwise. A check finds out the type of the
 * stored value, describes it for the failure message, then compares it as that type with the
 * script's text. Its outcome has three states: true, false, or empty when the question itself was
 * wrong, in which case the error is already in the result.
 */
#include <spdlog/fmt/fmt.h>

#include "platform/prefs/preference_store.h"
#include "platform/scripting/script_session.h"

namespace dw::script {

namespace {

// Missing sits beside the types so that one switch handles an absent key as well.
enum class Stored { Missing, Int, Float, String };

// The store reads a key of another type as the default, so asking twice with two defaults tells
// the type apart without a type query.
Stored storedType(const PreferenceStore& store, std::string_view key) {
    // This must come first: an absent key also answers with the defaults, would differ in both
    // tests below and be taken for a string.
    if (!store.hasKey(key)) return Stored::Missing;
    // An int key holding 5 answers 5 both times; a key of another type answers 0 and then 1.
    if (store.getInt(key, 0) == store.getInt(key, 1)) return Stored::Int;
    if (store.getFloat(key, 0.0f) == store.getFloat(key, 1.0f)) return Stored::Float;
    return Stored::String;
}

std::string describe(const PreferenceStore& store, std::string_view key) {
    switch (storedType(store, key)) {
        case Stored::Missing: return "missing";
        case Stored::Int: return fmt::format("int {}", store.getInt(key));
        case Stored::Float: return fmt::format("float {}", store.getFloat(key));
        case Stored::String: return "string " + quote(store.getString(key));
    }
    return "missing";
}

// Strings compare character by character, so "10" < "9" holds for them though not for numbers. An
// unknown operator would fall through to ">=", so callers check it with isComparison first.
template <class T>
bool compare(const T& a, std::string_view op, const T& b) {
    if (op == "==") return a == b;
    if (op == "!=") return a != b;
    if (op == "<") return a < b;
    if (op == "<=") return a <= b;
    if (op == ">") return a > b;
    return a >= b;  // ">="
}

bool isComparison(std::string_view op) {
    return op == "==" || op == "!=" || op == "<" || op == "<=" || op == ">" || op == ">=";
}

} // namespace

// Deletion is handled first because its three words would fail the five-word minimum of "set".
ScriptResult ScriptSession::pref(const Line& line) {
    if (line.size() == 3 && line.word(1) == "delete") {
        if (!hasActivePreferenceStore()) return error(line, "no preference store is open");
        prefs().deleteKey(line.word(2));
        return ScriptResult::Passed;
    }
    if (line.size() < 5 || line.word(1) != "set") return usage(line, "pref set int|float|string KEY VALUE | pref delete KEY");
    if (!hasActivePreferenceStore()) return error(line, "no preference store is open");
    const std::string& type = line.word(2);
    const std::string& key = line.word(3);
    PreferenceStore& store = prefs();
    if (type == "string") {
        const auto value = line.rest(4);
        if (!value) return usage(line, "pref set string KEY \"VALUE\"");
        store.setString(key, *value);
        return ScriptResult::Passed;
    }
    // Only now is the count exact: a string value may run over several words, a number may not.
    if (line.size() != 5) return usage(line, "pref set " + type + " KEY VALUE");
    if (type == "int") {
        const auto value = parseInt(line.word(4));
        if (!value) return error(line, quote(line.word(4)) + " is not a whole 32-bit number");
        store.setInt(key, *value);
        return ScriptResult::Passed;
    }
    if (type == "float") {
        const auto value = parseFloat(line.word(4));
        if (!value) return error(line, quote(line.word(4)) + " is not a number");
        store.setFloat(key, *value);
        return ScriptResult::Passed;
    }
    return error(line, "unknown preference type '" + type + "' (int, float or string)");
}

// KEY is at keyWord, the operator right after it, and the value runs from keyWord + 2 up to but
// not including valueEnd. In "expect pref coins >= 5" these are 2, 3 and 4, with valueEnd 5. The
// caller must make sure the operator word exists, since it is read unchecked.
std::optional<bool> ScriptSession::prefHolds(const Line& line, std::size_t keyWord, std::size_t valueEnd,
                                             std::string& expected, std::string& actual, ScriptResult& result) {
    if (!hasActivePreferenceStore()) {
        result = error(line, "no preference store is open");
        return std::nullopt;
    }
    const PreferenceStore& store = prefs();
    const std::string& key = line.word(keyWord);
    const std::string& op = line.word(keyWord + 1);
    const Stored type = storedType(store, key);
    actual = describe(store, key);
    if (op == "exists" || op == "missing") {
        if (valueEnd != keyWord + 2) {
            result = usage(line, "... pref KEY " + op);
            return std::nullopt;
        }
        expected = key + " " + op;
        // True when both sides agree: for an absent key and "missing" both are false, so the check
        // holds.
        return (type != Stored::Missing) == (op == "exists");
    }
    if (!isComparison(op)) {
        result = error(line, "unknown comparison '" + op + "' (==, !=, <, <=, >, >=, exists, missing)");
        return std::nullopt;
    }
    const auto value = line.span(keyWord + 2, valueEnd);
    if (!value) {
        result = usage(line, "... pref KEY " + op + " VALUE");
        return std::nullopt;
    }
    expected = key + " " + op + " " + *value;
    switch (type) {
        // An absent key fails each comparison, "!=" included; only "missing" holds for it.
        case Stored::Missing: return false;
        case Stored::Int: {
            // Read as a double so that comparing an int with 2.5 is a valid question; a 32-bit int
            // converts to double exactly.
            const auto number = parseDouble(*value);
            if (!number) break;
            return compare(static_cast<double>(store.getInt(key)), op, *number);
        }
        case Stored::Float: {
            // Read as a float, like the stored value: 0.1 as a double would not equal a stored
            // 0.1f.
            const auto number = parseFloat(*value);
            if (!number) break;
            return compare(store.getFloat(key), op, *number);
        }
        case Stored::String: return compare(store.getString(key), op, *value);
    }
    // Reached only through the breaks above, when the key holds a number and the given value
    // doesn't parse as one.
    result = error(line, key + " holds a number; " + quote(*value) + " is not a number");
    return std::nullopt;
}

ScriptResult ScriptSession::expectPref(const Line& line) {
    // Four words are the shortest valid form, "expect pref KEY exists", and guarantee the operator
    // that prefHolds reads.
    if (line.size() < 4) return usage(line, "expect pref KEY OP [VALUE]");
    ScriptResult result = ScriptResult::Passed;
    std::string expected, actual;
    const auto holds = prefHolds(line, 2, line.size(), expected, actual, result);
    if (!holds) return result;
    return *holds ? ScriptResult::Passed : failure(line, expected, actual);
}

void ScriptSession::dumpPrefs() {
    if (!hasActivePreferenceStore()) {
        m_out << "(no preference store)\n";
        return;
    }
    const PreferenceStore& store = prefs();
    for (const std::string& key : store.keys()) m_out << key << " = " << describe(store, key) << '\n';
}

} // namespace dw::script
