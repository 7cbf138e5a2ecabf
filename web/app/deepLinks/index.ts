export { deepLinkToRoute, firstDeepLinkRoute } from './deepLinkToRoute';
export { useDeepLinkNavigation, DEEP_LINK_EVENT } from './useDeepLinkNavigation';
export { useLegalTermsStatus, LEGAL_TERMS_QUERY_KEY, TERMS_UPDATED_EVENT } from './useLegalTermsStatus';
export { LegalTermsGate } from './LegalTermsGate';
export { isWebLink } from './externalLinks';
export { getProductWebHost } from '@/account/api/productWebHost';
