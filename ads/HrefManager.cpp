/*
 * Subscribes to the LinkText on its own object and looks up each clicked name in
 * `hyperLinkDetails`, where the first match decides. `link_` and `listening_` tie the subscription
 * made in start() to its removal in onDisable().
 */
#include "ads/HrefManager.h"

#include "ads/StoreSettings.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/packages/richtext/LinkText.h"

namespace {

constexpr std::string_view settingPrefix = "settings:";

} // namespace

void HrefManager::start() {
    richtext::LinkText* link = gameObject().getComponent<richtext::LinkText>();
    if (!link) {
        engine::Log::logWarning("HrefManager on \"" + gameObject().path() + "\": no LinkText on the object");
        return;
    }
    // The subscription holds `this`, so it has to be removed before this component goes away.
    link->onLinkClicked.add<&HrefManager::OnHrefClick>(this);
    link_ = link;
    listening_ = true;
}

void HrefManager::onDisable() {
    // `listening_` is false if start() found no link or a disable already ran; `link_` is tested
    // too, as the text may be gone first.
    if (listening_ && link_) link_->onLinkClicked.remove<&HrefManager::OnHrefClick>(this);
    listening_ = false;
    link_.reset();
}

void HrefManager::OnHrefClick(const std::string& hrefName) {
    engine::Log::log("Click on the " + engine::Application::printable(hrefName));
    for (const HyperLinkDetails& details : hyperLinkDetails) {
        if (details.hyperlinkName != hrefName) continue;
        std::string address = details.hyperlinkURL;
        // For "settings:KEY" the nine-character prefix is cut off and "KEY" is looked up.
        if (address.starts_with(settingPrefix))
            address = StoreSettings::Address(address.substr(settingPrefix.size()));
        // Checked after the lookup, so addresses from the settings must pass as well.
        if (!engine::Application::isAllowedURL(address)) {
            engine::Log::logError("HrefManager: the link \"" + engine::Application::printable(hrefName) +
                                  "\" has the address \"" +
                                  engine::Application::printable(details.hyperlinkURL) +
                                  "\", which the game may not open");
            // Ends the search: a later entry with the same name is not tried after a refusal.
            return;
        }
        engine::application().openURL(address);
        return;
    }
}

void HrefManager::describe(engine::TypeBuilder<HrefManager>& t) {
    t.field("hyperLinkDetails", &HrefManager::hyperLinkDetails)
        .method("OnHrefClick", &HrefManager::OnHrefClick);
}
