#pragma once

#include <functional>
#include <memory>

namespace engine {

class Node;

/// A change of a node over time, made by the functions of `engine::act` and started by `Node::run`.
/// It is a description and holds no progress: copy it freely, and run it on any number of nodes.
class Action {
public:
    /// One performance of an action on one node.
    struct Stage {
        Node& node;
        std::function<bool()> isStopped;
    };
    /// Brings the node to where the action has it, so many seconds after its start.
    using Step = std::function<void(double seconds)>;
    /// Called when the action begins; notes the starting values in the step it returns.
    using Begin = std::function<Step(const Stage&)>;

    /// An action that does nothing and takes no time.
    Action();
    Action(double duration, Begin begin, std::function<Action()> reverse = {});

    /// In seconds; infinite for an action that repeats for ever.
    double getDuration() const;
    /// The action backwards. One without an opposite (a `moveTo`, a call, a delay) gives itself.
    Action reversed() const;
    Step begin(const Stage& stage) const;

private:
    struct Description;
    std::shared_ptr<const Description> m_description;
};

}  // namespace engine
