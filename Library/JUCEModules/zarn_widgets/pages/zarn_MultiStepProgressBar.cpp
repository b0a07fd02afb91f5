/*
 * Shows numbered rings joined by bars, with a name under each ring, and animates the bars as the
 * current step changes. bars[i] joins numbers[i] and numbers[i + 1], so the last ring has no bar
 * after it. All bars share one animator: a step forward starts a fill, and once the animator is
 * idle barAnimationFinished colours the new ring and applies any progress that arrived meanwhile.
 */
namespace zarn
{
namespace
{
const juce::Colour accent { Palette::accentPurple };
const juce::Colour unreachedGrey { Palette::midGrey };
const juce::Colour trackGrey { Palette::trackGrey };
} // namespace

//==============================================================================
MultiStepProgressBar::StepNumberComponent::StepNumberComponent (int number)
    : numberText (juce::String (number))
{
}

void MultiStepProgressBar::StepNumberComponent::setReached (bool shouldBeReached)
{
    reached = shouldBeReached;
    repaint();
}

void MultiStepProgressBar::StepNumberComponent::paint (juce::Graphics& g)
{
    auto colour = reached ? Palette::find (*this, reachedColourId, accent)
                          : Palette::find (*this, unreachedColourId, unreachedGrey);
    // The 10 pixel stroke is centred on the path, so an inset of 5 puts its outer edge on the
    // component's bounds.
    auto ring = juce::Rectangle<float> (5.0f, 5.0f,
                                        (float) juce::jmax (0, getWidth() - 10),
                                        (float) juce::jmax (0, getHeight() - 10));

    juce::Path path;
    path.addEllipse (ring);

    g.setColour (colour);
    g.strokePath (path, juce::PathStrokeType (10.0f, juce::PathStrokeType::mitered, juce::PathStrokeType::butt));

    g.setFont (Fonts::getRobotoBold().withHeight (24.0f));
    g.drawText (numberText, getLocalBounds(), juce::Justification::centred, true);
}

//==============================================================================
MultiStepProgressBar::StepProgressBar::FilledComponent::FilledComponent()
{
    setOpaque (true);
}

void MultiStepProgressBar::StepProgressBar::FilledComponent::paint (juce::Graphics& g)
{
    g.fillAll (colour);
}

MultiStepProgressBar::StepProgressBar::StepProgressBar (juce::ComponentAnimator* a)
    : animator (a)
{
    addAndMakeVisible (filled);
    setOpaque (true);
}

// The animator can outlive the bar, so it must let go of both the filled child and this listener
// first.
MultiStepProgressBar::StepProgressBar::~StepProgressBar()
{
    getAnimator().cancelAnimation (&filled, false);
    getAnimator().removeChangeListener (this);
}

juce::ComponentAnimator& MultiStepProgressBar::StepProgressBar::getAnimator() const
{
    return animator != nullptr ? *animator : juce::Desktop::getInstance().getAnimator();
}

juce::Rectangle<int> MultiStepProgressBar::StepProgressBar::getFilledBounds() const
{
    auto width = getWidth();
    // A bar 200 wide at progress 0.25 is filled for 50 pixels; progress above 1 is capped at the
    // full width.
    return { 0, 0, juce::jmin (width, (int) ((double) width * progress)), getHeight() };
}

void MultiStepProgressBar::StepProgressBar::setProgress (double newProgress, bool animate)
{
    progress = newProgress;
    auto target = getFilledBounds();

    if (animate)
    {
        auto& a = getAnimator();
        a.animateComponent (&filled, target, 1.0f, 500, false, 1.0, 1.0);
        // Registering again while already registered has no effect, so repeated calls still lead
        // to one callback.
        a.addChangeListener (this);
    }
    else
    {
        filled.setBounds (target);
    }
}

void MultiStepProgressBar::StepProgressBar::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    auto& a = getAnimator();

    // The animator also sends a message when an animation starts, and other bars may still be
    // moving, so only an idle animator counts as finished.
    if (source == &a && ! a.isAnimating())
    {
        // Unregister before the callback: it may start another animation, whose new registration
        // would otherwise be removed here.
        a.removeChangeListener (this);

        if (onAnimationFinished != nullptr)
            onAnimationFinished();
    }
}

void MultiStepProgressBar::StepProgressBar::paint (juce::Graphics& g)
{
    g.fillAll (Palette::find (*this, trackColourId, trackGrey));
}

void MultiStepProgressBar::StepProgressBar::resized()
{
    filled.setBounds (getFilledBounds());
}

//==============================================================================
MultiStepProgressBar::MultiStepProgressBar (const juce::StringArray& names)
    : stepNames (names)
{
    rebuildSteps();
}

MultiStepProgressBar::~MultiStepProgressBar()
{
    // The bars unregister from the animator before it goes.
    bars.clear();
    numbers.clear();
}

void MultiStepProgressBar::rebuildSteps()
{
    bars.clear();
    numbers.clear();

    currentStep = 0;
    markCurrentWhenFilled = false;
    hasPendingProgress = false;
    pendingProgress = -1.0;

    for (int i = 0; i < stepNames.size(); ++i)
    {
        auto* number = numbers.add (new StepNumberComponent (i + 1));
        addAndMakeVisible (number);

        if (i == 0)
            number->setReached (true);

        if (i < stepNames.size() - 1)
        {
            auto* bar = bars.add (new StepProgressBar (&animator));
            bar->onAnimationFinished = [this] { barAnimationFinished(); };
            addAndMakeVisible (bar);
        }
    }

    resized();
    repaint();
}

// Ignores a step out of range. Going from 1 to 2 colours rings 0 and 1 at once and fills bars[1];
// ring 2 is coloured when that animation ends. Going back from 2 to 1 clears ring 2 at once and
// empties bars[1].
void MultiStepProgressBar::setCurrentStep (int step)
{
    if (step < 0 || step >= numbers.size())
        return;

    for (int i = 0; i < step; ++i)
        numbers[i]->setReached (true);

    auto previous = currentStep;
    // Cancels a mark still waiting from an earlier forward move, which would otherwise apply to
    // the step chosen now.
    markCurrentWhenFilled = false;

    if (previous < step)
    {
        // This bar exists, since previous lies below a valid step and so is not the last ring.
        bars[previous]->setProgress (1.0, true);
        markCurrentWhenFilled = true;
    }
    else if (previous > step)
    {
        numbers[previous]->setReached (false);

        if (previous > 0)
            bars[previous - 1]->setProgress (0.0, true);
    }
    else
    {
        numbers[previous]->setReached (true);
    }

    currentStep = step;

    // A forward move leaves the repaint to barAnimationFinished, when the new step's caption
    // changes colour with its ring.
    if (! markCurrentWhenFilled)
        repaint();
}

void MultiStepProgressBar::nextStep()
{
    if (currentStep < numbers.size() - 1)
        setCurrentStep (currentStep + 1);
}

void MultiStepProgressBar::previousStep()
{
    if (currentStep > 0)
        setCurrentStep (currentStep - 1);
}

// Bars before the current step are set full without animation. On the last step there is no bar to
// show the progress, so the value has no visible effect.
void MultiStepProgressBar::setCurrentStepProgress (double progress)
{
    for (int i = 0; i < currentStep && i < bars.size(); ++i)
        bars[i]->setProgress (1.0, false);

    if (currentStep < bars.size())
        bars[currentStep]->setProgress (progress, true);
}

void MultiStepProgressBar::setProgress (double progress)
{
    // Only the latest value is kept: 0.2 and then 0.4 during an animation leads to 0.4 alone being
    // applied, to whichever step is current by then.
    if (animator.isAnimating())
    {
        hasPendingProgress = true;
        pendingProgress = progress;
    }
    else
    {
        setCurrentStepProgress (progress);
    }
}

void MultiStepProgressBar::barAnimationFinished()
{
    if (markCurrentWhenFilled)
    {
        if (auto* number = numbers[currentStep])
            number->setReached (true);

        markCurrentWhenFilled = false;
        repaint();
    }

    if (hasPendingProgress)
    {
        auto value = pendingProgress;
        hasPendingProgress = false;
        pendingProgress = -1.0;
        setCurrentStepProgress (value);
    }
}

juce::Font MultiStepProgressBar::getNameFont()
{
    return Fonts::getRobotoBold().withHeight (18.0f);
}

juce::Rectangle<float> MultiStepProgressBar::getNameArea (int step) const
{
    auto* number = numbers[step];

    if (number == nullptr)
        return {};

    const auto circle = number->getBounds().toFloat();
    // Room up to the middle of each gap to the neighbouring circles; the first and last may
    // reach the bar's edges.
    const auto pitch = numbers.size() > 1 ? (float) (numbers[1]->getX() - numbers[0]->getX()) : (float) getWidth();
    const auto gap = 6.0f;
    const auto centre = circle.getCentreX();
    // The distances to the edges are doubled because the name is centred on the ring. With a pitch
    // of 150, a centre at 80 and a total width of 500, the room is the smallest of 144, 160 and
    // 840, so 144.
    const auto room = juce::jmax (0.0f, juce::jmin (pitch - gap, 2.0f * centre, 2.0f * ((float) getWidth() - centre)));
    const auto widest = std::ceil (getNameFont().getStringWidthFloat (stepNames[step])) + 1.0f;
    const auto width = juce::jmin (room, widest);

    const auto top = circle.getBottom() + 4.0f;

    return { centre - width / 2.0f, top, width, juce::jmax (0.0f, (float) getHeight() - top) };
}

juce::GlyphArrangement MultiStepProgressBar::layOutName (int step) const
{
    const auto area = getNameArea (step);
    const auto font = getNameFont();
    juce::GlyphArrangement glyphs;
    // The y passed is the first line's baseline, hence the ascent; a name wider than the area
    // wraps onto further lines.
    glyphs.addJustifiedText (font, stepNames[step], area.getX(), area.getY() + font.getAscent(), juce::jmax (1.0f, area.getWidth()),
                             juce::Justification::horizontallyCentred);
    return glyphs;
}

void MultiStepProgressBar::paint (juce::Graphics& g)
{
    for (int i = 0; i < numbers.size(); ++i)
    {
        // While the bar leading to the current step is filling, its caption keeps the unreached
        // colour, like its ring.
        auto reachedCaption = i < currentStep || (i == currentStep && ! markCurrentWhenFilled);

        g.setColour (reachedCaption ? Palette::find (*this, reachedColourId, accent)
                                    : Palette::find (*this, unreachedColourId, unreachedGrey));
        layOutName (i).draw (g);
    }
}

void MultiStepProgressBar::resized()
{
    auto n = numbers.size();

    if (n == 0)
        return;

    auto width = getWidth();
    // Solves for the circle size at which n circles and n - 1 slots fit between two 50 pixel
    // margins. If the ratio were 1.5, a width of 700 with 4 steps would give 600 / 8.5, so circles
    // of 70 and slots of 105.
    auto fitted = (int) ((float) (width - 100) / ((float) (n - 1) * barWidthRatio + (float) n));
    // The 25 pixels taken from the height leave room for the names below the rings.
    auto circle = juce::jmin (getHeight() - 25, fitted);
    auto areaHeight = juce::jmax (0, circle);
    auto slot = juce::roundToInt ((float) circle * barWidthRatio);

    auto x = 50;
    // Counts down the width left, so that circles and slots shrink to zero instead of running past
    // the right margin.
    auto remaining = juce::jmax (0, width - 100);

    for (int i = 0; i < n; ++i)
    {
        auto circleWidth = juce::jlimit (0, remaining, circle);
        numbers[i]->setBounds (x, 0, circleWidth, areaHeight);
        x += circleWidth;
        remaining -= circleWidth;

        // The array returns null past its end, which is how the last ring is laid out without a
        // bar.
        if (auto* bar = bars[i])
        {
            auto slotWidth = juce::jlimit (0, remaining, slot);
            // The bar keeps 10 pixels clear of the ring on each side: a slot of 105 holds a bar of
            // 85. If the slot was cut short, the bar is shifted left by half the shortfall to stay
            // centred on it.
            bar->setBounds (x + (slotWidth - slot) / 2 + 10, (areaHeight - 10) / 2, juce::jmax (0, slot - 20), 10);
            x += slotWidth;
            remaining -= slotWidth;
        }
    }
}
} // namespace zarn
