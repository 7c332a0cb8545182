#pragma once

#include "options/Option.h"

#include <functional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace qorzul {

// How a program's options may be written.
struct OptionRules {
    bool valueAfterEquals = false; // "--name=value" as well as "--name value"
    bool onceEach = false;         // an option given a second time is refused
};

// Why an option was not taken. The program words the message; a value the option itself
// refused comes with the option's own message.
enum class OptionFault {
    none,
    unknown,      // no such option, or not one this run takes
    repeated,     // given before, where each option is taken once
    valueGiven,   // "--name=value" to an option that takes no value
    valueMissing, // the last argument, and the option needs a value
    refused,      // the value is not one the option takes
};

struct OptionError {
    OptionFault fault = OptionFault::none;
    std::string option;  // the name as given, without "=value"
    std::string message; // refused: the option's own message
};

// Reads options one at a time through a program's table into its target; the program's own loop
// decides what the other arguments (operands, commands) are.
template <typename Target> class OptionReader {
public:
    // Whether this run takes an option at all (a command takes only some); none: every one.
    using Allowed = std::function<bool(std::string_view name)>;

    OptionReader(std::span<const Option<Target>> table, OptionRules rules, Target& target,
                 Allowed allowed = nullptr)
        : m_table(table)
        , m_rules(rules)
        , m_target(target)
        , m_allowed(std::move(allowed)) {}

    // Reads the option at args[next] and its value; next is left at the last argument taken.
    OptionError read(const std::vector<std::string>& args, std::size_t& next) {
        std::string name = args[next];
        std::string value;
        bool valueGiven = false;
        if (const std::size_t equals = name.find('=');
            m_rules.valueAfterEquals && equals != std::string::npos) {
            value = name.substr(equals + 1);
            name.resize(equals);
            valueGiven = true;
        }
        const Option<Target>* option = find(name);
        if (!option || (m_allowed && !m_allowed(name)))
            return {OptionFault::unknown, name, {}};
        if (!m_given.insert(name).second && m_rules.onceEach)
            return {OptionFault::repeated, name, {}};
        if (!option->takesValue() && valueGiven)
            return {OptionFault::valueGiven, name, {}};
        if (option->takesValue() && !valueGiven) {
            if (next + 1 >= args.size())
                return {OptionFault::valueMissing, name, {}};
            value = args[++next];
        }
        if (std::string message = option->apply(m_target, name, value); !message.empty())
            return {OptionFault::refused, name, std::move(message)};
        return {};
    }

    bool given(std::string_view name) const { return m_given.contains(std::string(name)); }

    const Option<Target>* find(std::string_view name) const {
        for (const Option<Target>& option : m_table)
            if (option.name == name)
                return &option;
        return nullptr;
    }

private:
    std::span<const Option<Target>> m_table;
    OptionRules m_rules;
    Target& m_target;
    Allowed m_allowed;
    std::set<std::string> m_given; // the options taken so far
};

} // namespace qorzul
