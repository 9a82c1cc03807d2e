#pragma once

#include "core/records/ContactRespnse.h"
#include "engine/scene/Component.h"

namespace velmora {

// One card of a contact section. Its creator sets contactAssetdata, then calls Init with the
// number of cards of the section; once the contact viewer is built Init fetches the card's
// picture and fills its texts. Until then Init only keeps the count.
class ContactController : public engine::Component {
public:
    ContactAssetdata contactAssetdata;

    // The count of the last Init; -1 before any.
    int CardCount() const { return cardCount_; }
    void Init(int count) { cardCount_ = count; }

private:
    int cardCount_ = -1;
};

}  // namespace velmora
