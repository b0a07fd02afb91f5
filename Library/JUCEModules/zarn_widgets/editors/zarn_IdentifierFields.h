#pragma once

namespace zarn
{
/** The ISRC editor: formats while typing, red outline when left with an invalid code (unknown
    country codes are logged). */
using IsrcTextEditor = FilteredAndValidatedTextEditor<IsrcInputFilter, IsrcValidator>;

/** The ISWC editor. */
using IswcTextEditor = FilteredAndValidatedTextEditor<IswcInputFilter, IswcValidator>;

/** The GRid editor. */
using GridTextEditor = FilteredAndValidatedTextEditor<GridInputFilter, GridValidator>;

/** The captioned ISRC field with its help button. */
class IsrcField : public IdentifierField<IsrcTextEditor>
{
public:
    using IdentifierField::IdentifierField;
};

/** The captioned ISWC field with its help button. */
class IswcField : public IdentifierField<IswcTextEditor>
{
public:
    using IdentifierField::IdentifierField;
};

/** The captioned GRid field with its help button. */
class GridField : public IdentifierField<GridTextEditor>
{
public:
    using IdentifierField::IdentifierField;
};
} // namespace zarn
