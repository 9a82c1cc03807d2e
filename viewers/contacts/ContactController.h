#pragma once

#include "core/records/ContactRespnse.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace velmora {

class CachedAssetHandler;

// One card of a contact section: the contact's name, two description lines, e-mail, phone and up
// to two web sites, and the contact's picture fetched through the file cache. Its creator (the
// section screen) sets contactAssetdata and calls Init once with the section's number of
// contacts; the card lives until that screen rebuilds its list.
//
// A section of one contact shows the picture large in the screen's single-contact image; with
// two or more every card shows its own picture in its own frame. A picture that is not on the
// device while offline raises OnContentUnavailable; any failed or undecodable picture leaves the
// card with its texts and no image. The actions open addresses built by ContactAddress from the
// record's texts; one that gives no address opens nothing.
class ContactController : public engine::Component {
public:
    static constexpr float kHeightWithPhone = 200.0f;
    static constexpr float kHeightWithoutPhone = 100.0f;
    static constexpr float kThumbnailWidth = 320.0f;
    // More cards than this scroll.
    static constexpr int kCardsWithoutScrolling = 3;

    // Widgets (set by the card template).
    engine::Ref<engine::Text> ContactName;
    engine::Ref<engine::Text> Line1_Description;
    engine::Ref<engine::Text> Line2_Description;
    engine::Ref<engine::Text> Line3_Description;  // always hidden
    engine::Ref<engine::Text> Email;
    engine::Ref<engine::Text> PhoneNumber;
    engine::Ref<engine::Text> website1;
    engine::Ref<engine::Text> website2;
    engine::Ref<engine::SceneObject> MultiContactThumbnailParent;  // carries a LayoutElement
    engine::Ref<engine::RawImage> MultiContactThumbnail;
    engine::Ref<engine::SceneObject> Separator;

    ContactAssetdata contactAssetdata;
    int numberofContact = -1;  // -1 until Init
    int numberofThumbnail = 0;

    // The count of the last Init; -1 before any.
    int CardCount() const { return numberofContact; }

    void Init(int count);
    void SendEmailOnContatcs();
    void OpenPhone();
    void OpenWebsite(const engine::Text& label);

private:
    void FetchImage();
    void ShowImage(const CachedAssetHandler& file);
    void FillTexts();
    void SetCardHeight(float height);
    void FollowCountWithScrollView() const;
    static void OpenAddress(const std::string& address);
};

}  // namespace velmora
