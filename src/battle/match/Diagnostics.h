#pragma once

#include <string>

namespace Brindax::Gameplay {

class Battlefield;
class Match;

/// The state of the match in one line, for the warning about a turn that will not settle.
std::string DescribeBattle(const Battlefield& battlefield, Match& match, float impactHold);

/// The line that is logged for every blast: what its crater cost.
std::string DescribeImpact(const Battlefield& battlefield);

} // namespace Brindax::Gameplay
