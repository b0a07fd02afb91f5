#include "zarn_cloud.h"

#include <sodium.h>

#include <stdexcept>

#include "transport/zarn_ApiEndpoints.cpp"
#include "transport/zarn_AddressText.cpp"
#include "transport/zarn_RequestLog.cpp"
#include "transport/zarn_CurlRequest.cpp"
#include "transport/zarn_HttpExchange.cpp"
#include "transport/zarn_MultipartPost.cpp"
#include "transport/zarn_ServiceCredentials.cpp"
