#pragma once

#include <nlohmann/json.hpp>

#include <vector>

namespace velmora::sample {

// The training programme's replies: the menus of the products and the role-play sections, each
// shaped as the record the client reads (keys in declaration order, panel records as JSON text).
class TrainingReplies {
public:
    // The product ids that have a menu, and the menu reply of one of them.
    static std::vector<int> Products();
    static nlohmann::ordered_json Menu(int productId);
    // The role-play sections, and the reply of one of them.
    static std::vector<int> RolePlaySections();
    static nlohmann::ordered_json RolePlay(int sectionId);
};

}  // namespace velmora::sample
