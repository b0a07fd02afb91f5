#pragma once

#include "zarn_ApiEndpoints.h"
#include "zarn_AddressText.h"
#include "zarn_ServiceCredentials.h"
#include "zarn_RequestLog.h"
#include "zarn_CurlRequest.h"
#include "zarn_HttpExchange.h"
#include "zarn_MultipartPost.h"
