#pragma once

#include <map>
#include <string>
#include <vector>

namespace packer {

/// One of the names that a pattern such as `Laser_{1..3}_{a,b}.png` stands for, with the choices
/// that led to it.
class Expansion {
public:
    using Variables = std::map<std::string, std::string>;

    /// Every combination of the pattern's lists.
    static std::vector<Expansion> of(const std::string& pattern, const Variables& variables = {});

    const std::string& name() const { return m_name; }

    /// The text as it reads for this name. `$1` is the item of the name's first list and `$id` a
    /// variable; `{a,b}` steps along with the name's first list and `{2:a,b}` with its second;
    /// `{0~90}` goes evenly from one number to the other.
    std::string apply(const std::string& text) const;

private:
    struct Choice {
        size_t index;
        size_t count;
    };

    std::string substitute(const std::string& text) const;
    std::string follow(std::string list) const;

    std::string m_name;
    std::vector<Choice> m_choices;
    Variables m_variables;
};

}  // namespace packer
