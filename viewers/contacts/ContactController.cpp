/*
 * Fills one contact card from its record and opens the addresses behind its labels. Init is the
 * entry point: it takes the number of contacts in the section, sets up scrolling, asks for the
 * picture and writes the texts. The picture arrives through a callback from the download or the
 * cache and is then decoded. The contact count decides where it goes: on the card itself when the
 * section has several contacts, or in the section screen's shared image when it has one. The
 * action methods pass the stored texts through ContactAddress before the device is asked to open
 * anything.
 */
#include "viewers/contacts/ContactController.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "content_loading/cache/CachedAssetHandler.h"
#include "content_loading/download/DownloadManager.h"
#include "core/config/APIManager.h"
#include "core/events/EventManager.h"
#include "core/platform/XRUtility.h"
#include "core/state/VelmoraManager.h"
#include "engine/device/Device.h"
#include "engine/log/Log.h"
#include "engine/render/ImageDecoder.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "ui/PlatformUI.h"
#include "ui/UIManager.h"
#include "ui/project/ProjectSectionScreen.h"
#include "viewers/cache/SectionObjectKey.h"
#include "viewers/contacts/ContactAddress.h"

namespace velmora {

namespace {

// Null when there is no UI manager, no current platform UI or no section screen. It is looked up
// again on each use because the picture can arrive after the UI has changed.
ProjectSectionScreen* SectionScreen() {
    UIManager* ui = UIManager::Instance();
    PlatformUI* set = ui ? ui->CurrentPlatformUI() : nullptr;
    return set ? set->projectSectionScreen.Get() : nullptr;
}

void SetActive(const engine::Ref<engine::SceneObject>& object, bool active) {
    if (object)
        object->SetActive(active);
}

// Shows the label with the text, or hides it when the text is empty.
void ShowOrHide(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (!label)
        return;
    label->gameObject().SetActive(!text.empty());
    if (!text.empty())
        label->text = text;
}

// The pieces of a text split at every comma and blank, empty pieces dropped.
std::vector<std::string> WebSitesOf(const std::string& line) {
    std::vector<std::string> pieces;
    std::string piece;
    // The added blank ends the last piece, so no extra step is needed after the loop. "a.com,
    // b.com" gives "a.com" and "b.com"; the empty piece between the comma and the blank is
    // dropped.
    for (const char c : line + ' ') {
        if (c == ',' || c == ' ' || c == '\t' || c == '\n' || c == '\r') {
            if (!piece.empty())
                pieces.push_back(std::move(piece));
            // A moved-from string has an unspecified value, so it is cleared before the next piece
            // is collected.
            piece.clear();
        } else {
            piece += c;
        }
    }
    return pieces;
}

// The texture into the raw image, and the image's own aspect ratio kept by its fitter.
void Show(engine::RawImage& image, engine::TexturePtr texture) {
    // The ratio is read before the texture is moved into the image. The height test prevents a
    // division by zero; a 640 by 480 picture gives about 1.33.
    if (auto* fitter = image.gameObject().GetComponent<engine::AspectRatioFitter>();
        fitter && texture && texture->height > 0)
        fitter->aspectRatio = static_cast<float>(texture->width) / static_cast<float>(texture->height);
    image.texture = std::move(texture);
    image.SetEnabled(true);
}

}  // namespace

void ContactController::Init(int count) {
    // The count is stored first because both the scroll set-up and ShowImage read it.
    numberofContact = count;
    // The list scrolls by the section's size from the start, whether or not any picture arrives.
    FollowCountWithScrollView();
    // A single-contact image left by a previous section goes until this section's picture comes.
    if (const ProjectSectionScreen* screen = SectionScreen())
        SetActive(screen->singleThumbnail, false);
    // Asked for only after the shared image has been hidden: a cached picture may be delivered
    // inside this call, and hiding afterwards would remove it again.
    FetchImage();
    FillTexts();
}

// ---- Picture ----

void ContactController::FetchImage() {
    // A contact without a picture is a normal case: its thumbnail area is hidden and no download
    // is asked for.
    if (contactAssetdata.MediaFilePath.empty()) {
        SetActive(MultiContactThumbnailParent, false);
        if (MultiContactThumbnail)
            MultiContactThumbnail->SetEnabled(false);
        engine::Log::Info("contact 4");
        return;
    }
    SetActive(Separator, true);
    // Starts the count again for this fetch; ShowImage raises it once the picture has been
    // decoded.
    numberofThumbnail = 0;
    if (MultiContactThumbnailParent) {
        if (auto* frame = MultiContactThumbnailParent->GetComponent<engine::LayoutElement>())
            frame->SetPreferredWidth(kThumbnailWidth);
    }
    DownloadManager* downloads = DownloadManager::Instance();
    const APIManager* api = APIManager::Instance();
    const VelmoraManager* state = VelmoraManager::Instance();
    if (!downloads || !api || !state)
        return;
    // The two parts are joined as they are, so the slash between them has to come from one of
    // them.
    const std::string address = api->GetAppConfig().StorageEndpoint() + contactAssetdata.MediaFilePath;
    engine::Log::Info("MediaUrl - " + address);
    // The download can outlast the card, so the callback holds a reference that it tests before
    // use instead of a bare this.
    const engine::Ref<ContactController> self(this);
    // The key separates projects, sections and versions: project 12, section 3 and object 7 give
    // the folder "12" and the sub-name "Contacts3", the platform's separator, "Contact7". A
    // changed UpdatedOn changes the hash and so the file.
    downloads->DownloadOrGetFromCache(
        address,
        SectionObjectKey(state->ProjectId(), "Contacts", "Contact", contactAssetdata.ProjectSectionID,
                         contactAssetdata.SectionObjectID, CachedAssetType::ContactThumbnails,
                         contactAssetdata.UpdatedOn),
        [self](const CachedAssetHandler& file) {
            if (ContactController* card = self.Get())
                card->ShowImage(file);
        },
        [](DownloadErrors kind, const std::string& text) {
            const EventManager* hub = EventManager::Instance();
            // Only missing content is announced to the rest of the app; other download errors
            // raise no event here.
            if (kind == DownloadErrors::ContentUnavailable && hub)
                hub->OnContentUnavailableInvoke(text);
        });
}

void ContactController::ShowImage(const CachedAssetHandler& file) {
    // The bytes are held in a local because the span given to the decoder only points into them.
    const std::string bytes = file.Bytes();
    std::optional<engine::Texture> decoded = engine::ImageDecoder::Decode(
        std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
    // A file that cannot be decoded switches the card's image off, so no empty or old picture is
    // shown, and the log names the file.
    if (!decoded) {
        if (MultiContactThumbnail)
            MultiContactThumbnail->SetEnabled(false);
        engine::Log::Error("Unable to load texture from " + file.Path);
        return;
    }
    auto texture = std::make_shared<engine::Texture>(std::move(*decoded));
    ++numberofThumbnail;
    // With two or more contacts the picture stays on its card. Otherwise the code below hides the
    // card's own image and uses the section screen's shared one.
    if (numberofContact > 1) {
        // Each card of a larger section shows its own picture.
        if (MultiContactThumbnail)
            Show(*MultiContactThumbnail, std::move(texture));
        return;
    }
    engine::Log::Info("contact 1");
    engine::Log::Info(XRUtility::GetDeviceType() == DeviceType::iPad ? "iPad" : "Non iPad");
    SetActive(Separator, false);
    if (MultiContactThumbnail)
        MultiContactThumbnail->gameObject().SetActive(false);
    const ProjectSectionScreen* screen = SectionScreen();
    if (!screen || !screen->singleThumbnail)
        return;
    if (auto* single = screen->singleThumbnail->GetComponentInChildren<engine::RawImage>(true)) {
        // The image is filled before its object is switched on, so the picture of a previous
        // section does not appear for a moment.
        Show(*single, std::move(texture));
        screen->singleThumbnail->SetActive(true);
    }
}

// Relies on the layout of the section screen: the cards' root lies in a viewport, and the
// viewport's parent carries the ScrollRect. If one of these is missing, scrolling is left as it
// is.
void ContactController::FollowCountWithScrollView() const {
    const ProjectSectionScreen* screen = SectionScreen();
    if (!screen || !screen->contactRoot)
        return;
    const engine::SceneObject* viewport = screen->contactRoot->gameObject().parent();
    engine::SceneObject* view = viewport ? viewport->parent() : nullptr;
    // The limit itself still does not scroll; it takes one card more than kCardsWithoutScrolling.
    if (auto* scroll = view ? view->GetComponent<engine::ScrollRect>() : nullptr)
        scroll->SetEnabled(numberofContact > kCardsWithoutScrolling);
}

// ---- Texts ----

void ContactController::SetCardHeight(float height) {
    // Changes the height alone; the zero keeps the width free of any extra size.
    engine::RectTransform::Of(gameObject()).SetSizeDelta({0.0f, height});
}

void ContactController::FillTexts() {
    const ContactDetails& details = contactAssetdata.TextContent;
    // The card starts at the height for a phone line and is made lower at the end when the record
    // has no number. Setting it each time matters when a card is filled again with another
    // contact.
    SetCardHeight(kHeightWithPhone);
    ShowOrHide(ContactName, details.ContactName);
    ShowOrHide(Line1_Description, details.Line_1);
    ShowOrHide(Line2_Description, details.Line_2);
    // The third line is never shown as text. It holds the web addresses, which are split below and
    // go to the two website labels.
    if (Line3_Description)
        Line3_Description->gameObject().SetActive(false);
    const std::vector<std::string> sites = WebSitesOf(details.Line_3);
    if (!sites.empty()) {
        // A single address leaves the second label empty, so it opens nothing.
        if (website1)
            website1->text = sites[0];
        // Further addresses after the second are ignored.
        if (website2)
            website2->text = sites.size() > 1 ? sites[1] : std::string();
    }
    if (!details.email.empty() && Email)
        Email->text = details.email;
    if (details.phoneNumber.empty())
        SetCardHeight(kHeightWithoutPhone);
    else if (PhoneNumber)
        PhoneNumber->text = details.phoneNumber;
}

// ---- Actions ----

void ContactController::OpenAddress(const std::string& address) {
    if (!engine::Device::OpenUrl(address))
        engine::Log::Warning("Could not open " + address);
}

void ContactController::SendEmailOnContatcs() {
    // Mail returns a plain string, not an optional, so there is no empty case to test as there is
    // for phone and web.
    OpenAddress(ContactAddress::Mail(contactAssetdata.TextContent.email));
}

void ContactController::OpenPhone() {
    const std::string& number = contactAssetdata.TextContent.phoneNumber;
    engine::Log::Info("Phone Number is ->+" + number);
    // A stored text without a single digit gives no address, and the tap does nothing.
    if (const std::optional<std::string> address = ContactAddress::Phone(number))
        OpenAddress(*address);
}

// Works from the text shown on the label, so one handler serves both website labels. An empty
// label, or one that Web refuses, opens nothing.
void ContactController::OpenWebsite(const engine::Text& label) {
    if (const std::optional<std::string> address = ContactAddress::Web(label.text))
        OpenAddress(*address);
}

}  // namespace velmora
