#pragma once

#include "engine/ui/Element.h"

namespace Brindax::Engine {

/// Which elements a rule is for, such as ".page button.primary:hover".
class Selector {
public:
    /// Throws a `StyleText::Mistake`.
    explicit Selector(std::string_view text);

    bool Matches(const Element& element) const;
    /// Names count for more than classes and states, and those for more than types.
    int Specificity() const { return mSpecificity; }

private:
    /// What one element must be.
    struct Compound {
        std::string Type;
        std::string Name;
        std::vector<std::string> Classes;
        std::vector<ElementState> States;

        bool Matches(const Element& element) const;
    };

    void addCompound(std::string_view text);

    /// The outermost ancestor first.
    std::vector<Compound> mCompounds;
    int mSpecificity = 0;
};

} // namespace Brindax::Engine
