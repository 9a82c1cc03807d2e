#pragma once

#include <cstdint>
#include <string>

namespace velmora {

// A training that a tour belongs to. The tour manager keeps a list of them that nothing fills.
struct TourTraining {
    std::string trainingUDID;
    std::int32_t trainableId = 0;
};

}  // namespace velmora
