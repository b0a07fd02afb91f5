#include "zarn_cloud.h"

#include <limits>
#include <map>

#include "projects/zarn_CloudJsonValues.cpp"
#include "projects/zarn_ParticipantAddress.cpp"
#include "projects/zarn_CloudProjectWriter.cpp"
#include "projects/zarn_CloudProjectReader.cpp"
#include "projects/zarn_CloudProfileResult.cpp"
#include "projects/zarn_CloudProjectMetadata.cpp"
#include "projects/zarn_TimeCode.cpp"
