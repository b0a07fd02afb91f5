#include "zarn_rin.h"

#include "vocabularies/zarn_IdentifierPatterns.h"
#include "vocabularies/zarn_VocabularySearch.h"

#include "vocabularies/zarn_DdexValue.cpp"
#include "data/entities/zarn_DdexValueTable.cpp"
#include "vocabularies/zarn_DdexValues.cpp"
#include "vocabularies/zarn_ParticipantTypes.cpp"
#include "vocabularies/zarn_RinNotificationTypes.cpp"
#include "data/entities/zarn_LegacyRoleTables.cpp"
#include "vocabularies/zarn_LegacyRoles.cpp"
#include "data/entities/zarn_RinMigrationTables.cpp"
#include "vocabularies/zarn_RinMigration.cpp"
#include "data/entities/zarn_CountryTable.cpp"
#include "vocabularies/zarn_Country.cpp"
#include "vocabularies/zarn_SourceFormats.cpp"
#include "data/entities/zarn_RecordLabelsData.cpp"
#include "data/entities/zarn_RecordLabels.cpp"
#include "vocabularies/zarn_IsrcValidator.cpp"
#include "vocabularies/zarn_IswcValidator.cpp"
#include "vocabularies/zarn_GridValidator.cpp"

// The built-in self-tests register themselves in this order.
#if ZARN_UNIT_TESTS
    #include "vocabularies/zarn_GridValidatorTest.cpp"
    #include "vocabularies/zarn_IsrcValidatorTest.cpp"
    #include "vocabularies/zarn_IswcValidatorTest.cpp"
#endif
