#pragma once

#include <zarn_widgets/zarn_widgets.h>

#include "zarn_HeaderTheme.h"
#include "zarn_PictureReaderThread.h"
#include "zarn_RoundedImageButton.h"

/**
    The grey bar above the current screen: the screen's title with an optional badge, the
    signed-in user's name, a "Logout" button (whose click the owner sets) and the user's round
    profile picture, which opens the account page on the service's web site.
*/
class HeaderComponent : public juce::Component
{
public:
    /** The user's name, justified to the right and the bottom. */
    class NameLabel : public juce::Label
    {
    public:
        NameLabel();
    };

    explicit HeaderComponent (juce::ApplicationCommandManager& commandManager);
    ~HeaderComponent() override;

    /** Sets the title and the badge; the badge shows exactly when its text is not empty. */
    void setTitle (const juce::String& title, const juce::String& badgeText);

    void setUserName (const juce::String& name);

    /** Shows the picture in the file, decoded on the header's reader thread (see
        PictureDecoder); an empty file shows the default picture at once. A file that can't be
        decoded is logged and the picture is left as it was. Only the last call counts: a
        picture still being decoded when another call comes is dropped. */
    void setProfileImage (const juce::File& imageFile);

    /** True while a picture is being decoded. */
    bool isReadingPicture() const noexcept { return pendingPicture != 0; }

    /** Opens the service's account page; explains in an alert when the browser can't be
        opened. */
    void openAccountPage();

    juce::TextButton& getLogoutButton() noexcept { return logoutButton; }
    zarn::Label& getTitleLabel() noexcept { return title; }
    zarn::Label& getBadge() noexcept { return badge; }
    zarn::RoundedImageButton& getPicture() noexcept { return picture; }
    NameLabel& getUserNameLabel() noexcept { return userName; }

    void paint (juce::Graphics&) override;
    void resized() override;

private:
    void showDefaultPicture();

    juce::TextButton logoutButton { "Logout" };
    juce::ApplicationCommandManager& commandManager;
    zarn::Label title { "Entries", false };
    zarn::Label centreLabel;
    zarn::Label badge;
    zarn::RoundedImageButton picture { "Profile Picture" };
    HeaderTheme theme { *this };
    NameLabel userName;
    juce::uint32 lastPictureRequest = 0, pendingPicture = 0;
    PictureReaderThread pictureReader;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (HeaderComponent)
};
