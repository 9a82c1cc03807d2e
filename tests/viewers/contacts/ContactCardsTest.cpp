/*
 * Runs the contact section inside the whole app and checks what its cards show and open. SetUp
 * signs in, opens the section and waits until the pictures are in, so each test starts from four
 * finished cards. Several tests then copy the records off those cards, change or shorten the list
 * and hand it back to the panel, which rebuilds the cards without a new request for the section.
 * The results are read from the cards, the panel, the recorded events and the addresses passed to
 * the launcher.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "tests/viewers/video/ViewerAppScene.h"
#include "viewers/contacts/ContactController.h"

namespace viewer_test {
namespace {

using velmora::ContactController;

// The office's contact section on the app's phone set, as Ada opens it.
class ContactCards : public ViewerAppScene {
protected:
    void SetUp() override {
        OpenOfficeSignedIn();
        ASSERT_TRUE(OpenSection(ids::kOfficeContacts));
        // Waits for the panel, all four cards and every picture. A card without a picture path
        // counts as ready at once, because its thumbnail count would never reach 1.
        ASSERT_TRUE(StepUntil([&] {
            const std::vector<ContactController*> cards = Cards();
            return panel().contactPanel->activeInHierarchy() && cards.size() == 4 &&
                   std::all_of(cards.begin(), cards.end(), [](ContactController* card) {
                       return card->contactAssetdata.MediaFilePath.empty() || card->numberofThumbnail == 1;
                   });
        }));
        Frame();
    }

    // Skips entries whose card is gone, so an index counts live cards in list order. Call it again
    // after Rebuild instead of keeping the old pointers.
    std::vector<ContactController*> Cards() {
        std::vector<ContactController*> cards;
        for (const auto& card : panel().contactButtonList)
            if (card)
                cards.push_back(card.Get());
        return cards;
    }
    // Returns copies, so they outlive the cards they came from. Take them before the first
    // Rebuild, which may leave fewer cards to read.
    std::vector<velmora::ContactAssetdata> Records() {
        std::vector<velmora::ContactAssetdata> records;
        for (ContactController* card : Cards())
            records.push_back(card->contactAssetdata);
        return records;
    }
    void Rebuild(std::vector<velmora::ContactAssetdata> records) {
        velmora::ContactData data;
        data.assetdata = std::move(records);
        panel().InstantiateContactUI(data);
    }
    // The scroll view sits two levels above the root that holds the cards. The component is there
    // either way, so it is its enabled flag that tells whether the list scrolls.
    bool Scrolls() {
        SceneObject* view = panel().contactRoot->gameObject().parent()->parent();
        return view->GetComponent<engine::ScrollRect>()->IsEnabled();
    }
    // All three must hold: an active object with a disabled image, or an enabled image with no
    // texture, shows no picture.
    static bool PictureShown(const ContactController& card) {
        return card.MultiContactThumbnail->gameObject().activeInHierarchy() &&
               card.MultiContactThumbnail->IsEnabled() && card.MultiContactThumbnail->texture;
    }
    static float Height(const ContactController& card) {
        return engine::RectTransform::Of(card.gameObject()).sizeDelta().y;
    }
};

TEST_F(ContactCards, EachCardShowsItsTextsHeightAndOwnPicture) {
    struct Row {
        const char* name;
        float height;
        const char* website1;
        const char* website2;
        const char* phone;
        bool picture;
    };
    // Compared with the cards by index, so the rows must keep the order of the section's list.
    const Row rows[] = {
        {"Ada Lindqvist", 200, "www.velmora.test", "help.velmora.test", "4930123456", true},
        {"Bram Okafor", 100, "www.velmora.test/safety", "", "", true},  // one site; no phone
        {"Front desk", 200, "", "", "4930123400", false},               // no picture: no frame
        {"Cleo Marsh", 200, "https://support.velmora.test:8443/desk?lang=en", "", "+49 30 1234-5699", true},
    };
    const std::vector<ContactController*> cards = Cards();
    ASSERT_EQ(cards.size(), std::size(rows));
    for (std::size_t i = 0; i < cards.size(); ++i) {
        const Row& row = rows[i];
        const ContactController& card = *cards[i];
        SCOPED_TRACE(row.name);
        EXPECT_EQ(card.ContactName->text, row.name);
        EXPECT_EQ(Height(card), row.height);
        EXPECT_EQ(card.website1->text, row.website1);
        EXPECT_EQ(card.website2->text, row.website2);
        // Empty website lines stay active with empty text, unlike the second description line
        // below, which is switched off when it has none.
        EXPECT_TRUE(card.website1->gameObject().activeSelf());
        EXPECT_TRUE(card.website2->gameObject().activeSelf());
        EXPECT_EQ(card.PhoneNumber->text, row.phone);
        EXPECT_EQ(card.Email->text, card.contactAssetdata.TextContent.email);
        EXPECT_FALSE(card.Line3_Description->gameObject().activeSelf());
        EXPECT_EQ(card.Line2_Description->gameObject().activeSelf(),
                  !card.contactAssetdata.TextContent.Line_2.empty());
        // The frame, the separator and the picture come and go together, so a card without a
        // picture shows no empty frame.
        EXPECT_EQ(card.MultiContactThumbnailParent->activeSelf(), row.picture);
        EXPECT_EQ(card.Separator->activeSelf(), row.picture);
        EXPECT_EQ(PictureShown(card), row.picture);
        EXPECT_EQ(card.numberofContact, 4);
    }
    // Each picture is the card's own: the three portraits differ.
    EXPECT_NE(cards[0]->MultiContactThumbnail->texture->pixels,
              cards[1]->MultiContactThumbnail->texture->pixels);
    // Card 2, the front desk, is left out because it has no texture to compare.
    EXPECT_NE(cards[1]->MultiContactThumbnail->texture->pixels,
              cards[3]->MultiContactThumbnail->texture->pixels);
    EXPECT_FALSE(panel().singleThumbnail->activeSelf());
    EXPECT_TRUE(Scrolls());
    EXPECT_TRUE(std::find(events.begin(), events.end(), "OnContentUnavailable") == events.end());
}

TEST_F(ContactCards, TheCardsActionsOpenTheirAddressesThroughTheDevice) {
    const std::vector<ContactController*> cards = Cards();
    struct Row {
        engine::Text* control;
        const char* opened;  // null: nothing opens
    };
    const Row rows[] = {
        {cards[0]->Email.Get(), "mailto:ada@velmora.test?subject=&body="},
        {cards[3]->Email.Get(), "mailto:cleo.marsh@velmora.test?subject=&body="},  // stored with a blank
        {cards[3]->PhoneNumber.Get(), "tel://+493012345699"},  // its own "+" and separators dropped
        {cards[0]->website2.Get(), "http://help.velmora.test"},
        {cards[1]->website2.Get(), nullptr},  // empty
        {cards[3]->website1.Get(), "https://support.velmora.test:8443/desk?lang=en"},
    };
    // Grows by one address per opening row, and the whole list is compared each time, so a second
    // launch from one click or a launch from the empty label would show.
    std::vector<std::string> expected;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.control->gameObject().name());
        ClickOn(row.control->gameObject());
        if (row.opened)
            expected.push_back(row.opened);
        // The launcher runs on its own: each address is waited for before the next click.
        EXPECT_TRUE(WaitForOpened(expected.size()));
        // For the empty label the wait above is already satisfied, so these frames give an
        // unwanted launch time to appear.
        Frames(5);
        EXPECT_EQ(Opened(), expected);
    }
}

TEST_F(ContactCards, TheListScrollsByTheCountGivenAtInit) {
    const std::vector<velmora::ContactAssetdata> records = Records();
    // Three is the largest count that does not scroll. Going on to four and then to one shows that
    // scrolling is switched on and also off again on the same panel.
    for (const std::size_t count : {std::size_t{3}, std::size_t{4}, std::size_t{1}}) {
        SCOPED_TRACE(count);
        Rebuild({records.begin(), records.begin() + static_cast<std::ptrdiff_t>(count)});
        EXPECT_EQ(Scrolls(), count > 3);  // at once, before any picture is decoded
    }
}

// A one-contact section shows its picture large on the sub-screen instead of on the card.
TEST_F(ContactCards, ASingleContactsPictureGoesToTheScreensImage) {
    const std::vector<velmora::ContactAssetdata> records = Records();
    Rebuild({records[0]});
    // The picture arrives after the rebuild, so the large image is waited for, whereas its removal
    // below is checked at once.
    ASSERT_TRUE(StepUntil([&] { return panel().singleThumbnail->activeInHierarchy(); }));
    const ContactController& card = *Cards()[0];
    EXPECT_FALSE(card.MultiContactThumbnail->gameObject().activeSelf());
    EXPECT_FALSE(card.Separator->activeSelf());
    // The argument includes inactive children in the search.
    const auto* picture = panel().singleThumbnail->GetComponentInChildren<engine::RawImage>(true);
    ASSERT_TRUE(picture->texture);
    EXPECT_EQ(picture->texture->width, 256);
    // A larger section takes the big picture away again.
    Rebuild(records);
    EXPECT_FALSE(panel().singleThumbnail->activeSelf());
}

// Offline, pictures on the device are shown during the rebuild itself; one that is not there is
// reported once and its card keeps its texts without a picture.
TEST_F(ContactCards, OfflineCachedPicturesShowAtOnceAndAnUncachedOneIsReported) {
    std::vector<velmora::ContactAssetdata> records = Records();
    records[1].UpdatedOn = "2027-01-01T00:00:00";  // a new version: a file not on the device
    engine::Device::SetReachabilityOverride(engine::NetworkReachability::NotReachable);
    // Drops the events from opening the section, so the list compared at the end holds only what
    // this rebuild raised.
    events.clear();
    Rebuild(records);
    // No frame is stepped between the rebuild and these checks, so a cached picture that came even
    // one frame late would fail.
    const std::vector<ContactController*> cards = Cards();
    EXPECT_TRUE(PictureShown(*cards[0]));
    EXPECT_TRUE(PictureShown(*cards[3]));
    EXPECT_FALSE(PictureShown(*cards[1]));
    EXPECT_EQ(cards[1]->ContactName->text, "Bram Okafor");
    // Exactly one report: the front desk has no picture to miss and the other two are on the
    // device.
    EXPECT_EQ(events, (std::vector<std::string>{"OnContentUnavailable"}));
}

}  // namespace
}  // namespace viewer_test
