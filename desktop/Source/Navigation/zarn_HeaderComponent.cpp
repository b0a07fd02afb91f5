/*
 * Lays out the bar above the current screen and loads the user's picture without holding up the
 * message thread. A picture request gets a number, is decoded and shrunk in a job of the reader,
 * and comes back through an asynchronous message that is obeyed only if its number is still the
 * pending one. The request numbers and the button are touched on the message thread alone. Fonts
 * and button drawing come from the theme, which lives inside the component and is detached before
 * it goes.
 */
#include "zarn_HeaderComponent.h"

#include "zarn_EmbeddedPictures.h"
#include "zarn_PictureDecoder.h"
#include "zarn_InternetBrowser.h"

namespace
{
constexpr int pictureWidth = 90;
constexpr int logoutWidth = 130;
// Longest side kept, in pixels: 1024 x 512 becomes 256 x 128, and 2000 x 3 becomes 256 x 1, since
// a side is never rounded down to 0.
constexpr int maxPictureSide = 256;

void setPictureImages (juce::ImageButton& button, const juce::Image& normal, const juce::Image& over,
                       const juce::Image& down)
{
    // The button keeps its bounds, and the image is scaled into them with its proportions kept.
    // Under the mouse it is drawn at half opacity.
    button.setImages (false, true, true, normal, 1.0f, juce::Colours::transparentBlack, over, 0.5f,
                      juce::Colours::transparentBlack, down, 1.0f, juce::Colours::transparentBlack);
}
} // namespace

HeaderComponent::NameLabel::NameLabel()
{
    setJustificationType (juce::Justification::bottomRight);
}

HeaderComponent::HeaderComponent (juce::ApplicationCommandManager& manager) : commandManager (manager)
{
    setLookAndFeel (&theme);

    addAndMakeVisible (logoutButton);
    addAndMakeVisible (title);
    addChildComponent (centreLabel);
    badge.setColour (juce::Label::textColourId, zarn::Palette::accentPurple);
    addChildComponent (badge);

    showDefaultPicture();
    picture.onClick = [this] { openAccountPage(); };
    addAndMakeVisible (picture);

    addAndMakeVisible (userName);

    // The texts are shown over the whole header; clicks go through them to the buttons.
    for (juce::Label* label : std::initializer_list<juce::Label*> { &title, &centreLabel, &badge, &userName })
        label->setInterceptsMouseClicks (false, false);
}

HeaderComponent::~HeaderComponent()
{
    // The theme is a member and dies before the component base class, which must not keep pointing
    // to it.
    setLookAndFeel (nullptr);
}

void HeaderComponent::setTitle (const juce::String& titleText, const juce::String& badgeText)
{
    title.setText (titleText, juce::dontSendNotification);
    badge.setText (badgeText, juce::dontSendNotification);
    badge.setVisible (badgeText.isNotEmpty());
    // The badge stands after the title's text, so it must be placed again although the header's
    // own size is unchanged.
    resized();
}

void HeaderComponent::setUserName (const juce::String& name)
{
    userName.setText (name, juce::dontSendNotification);
}

void HeaderComponent::showDefaultPicture()
{
    setPictureImages (picture, EmbeddedPictures::defaultProfilePicture(), EmbeddedPictures::defaultProfilePictureOver(),
                      EmbeddedPictures::defaultProfilePictureDown());
}

void HeaderComponent::setProfileImage (const juce::File& imageFile)
{
    // Numbers start at 1, which leaves 0 to mean that nothing is pending.
    const auto request = ++lastPictureRequest;

    if (imageFile == juce::File())
    {
        // No running job has number 0, so an earlier picture that arrives later is dropped.
        pendingPicture = 0;
        showDefaultPicture();
        picture.repaint();
        return;
    }

    pendingPicture = request;

    // The job carries the safe pointer along but doesn't use the header; the pointer is tested
    // only in the message callback.
    pictureReader.addJob ([self = juce::Component::SafePointer<HeaderComponent> (this), imageFile, request] {
        auto image = PictureDecoder::decodeFile (imageFile);

        // Drawn some 80 pixels wide: a large picture is shrunk here rather than at every paint.
        if (const auto side = juce::jmax (image.getWidth(), image.getHeight()); side > maxPictureSide)
            image = image.rescaled (juce::jmax (1, image.getWidth() * maxPictureSide / side),
                                    juce::jmax (1, image.getHeight() * maxPictureSide / side),
                                    juce::Graphics::mediumResamplingQuality);

        juce::MessageManager::callAsync ([self, imageFile, request, image] {
            // The header may be gone by now, or a later call may have replaced this request.
            if (self == nullptr || self->pendingPicture != request)
                return;

            self->pendingPicture = 0;

            if (! image.isValid())
            {
                const auto text = "[ERROR] Image decode failure\n\tAn unsupported image type has been encountered, or the "
                                  "file could not be opened for reading.\n\tImage file: "
                    + imageFile.getFullPathName();

                // Without a current logger this goes to the debug output.
                juce::Logger::writeToLog (text);
                return;
            }

            setPictureImages (self->picture, image, image, image);
            self->picture.repaint();
        });
    });
}

void HeaderComponent::openAccountPage()
{
    openAddressOrExplain (getServicePage ("account"), "Visit " + getServiceWebDomain() + "/account in your Internet browser",
                          this);
}

void HeaderComponent::paint (juce::Graphics& g)
{
    g.fillAll (zarn::Palette::darkField);
}

void HeaderComponent::resized()
{
    const auto w = getWidth();
    const auto h = getHeight();

    title.setBounds (20, 0, juce::jmax (0, w - 20), h);

    if (badge.isVisible())
    {
        const auto t = zarn::getLabelTextWidth (title);
        // The title's text starts at 20, so this leaves 10 pixels after it. With a header 800 wide
        // and a text of 100, the badge goes from 130 to the right edge.
        badge.setBounds (t + 30, 5, juce::jmax (0, w - 20 - (t + 10)), juce::jmax (0, h - 5));
    }

    // At most a third of the header plus 20: in a header 900 wide, a text of 200 gives a label 220
    // wide at 340.
    const auto centreWidth = juce::jmin (w / 3, zarn::getLabelTextWidth (centreLabel)) + 20;
    centreLabel.setBounds (w / 2 - centreWidth / 2, h / 2 - 12, centreWidth, 25);

    auto area = getLocalBounds();
    picture.setBounds (area.removeFromRight (pictureWidth).reduced (4));

    const auto leftWidth = area.getWidth();
    // Name and button share the height between two margins of 10: in a header 80 high the name
    // takes 10 to 40 and the button 40 to 70.
    const auto nameHeight = juce::jmax (0, (h - 20) / 2);
    userName.setBounds (0, 10, leftWidth, nameHeight);

    const auto buttonTop = 10 + nameHeight;
    const auto buttonWidth = juce::jmin (logoutWidth, leftWidth);
    logoutButton.setBounds (leftWidth - buttonWidth, buttonTop, buttonWidth, juce::jmax (0, h - 10 - buttonTop));
}
