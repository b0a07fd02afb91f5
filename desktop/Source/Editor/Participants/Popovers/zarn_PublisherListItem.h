#pragma once

#include "zarn_ChooserListItem.h"

#include <zarn_cloud/zarn_cloud.h>

/** A publisher the profile works with; while it is selected it shows a field for the split. */
class PublisherListItem : public AssociationListItem
{
public:
    using Record = zarn::CloudProfileResult::Publisher;

    explicit PublisherListItem (const Record& publisher);
    ~PublisherListItem() override;

    /** The publisher with the split typed so far. */
    const Record& getRecord() const noexcept { return record; }
    zarn::PercentField& getSplitField() noexcept { return splitField; }

    void buttonStateChanged() override;
    void resized() override;

private:
    Record record;
    zarn::PercentField splitField { { 0.0, 100.0 } };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PublisherListItem)
};
