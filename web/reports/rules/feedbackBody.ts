export interface FeedbackFields {
  rating: number;
  easeOfUse: number;
  recommend: boolean | null;
  comment: string;
}

export const EMPTY_FEEDBACK: FeedbackFields = { rating: 0, easeOfUse: 0, recommend: null, comment: '' };

export function canSendFeedback(fields: FeedbackFields): boolean {
  return fields.rating > 0 && fields.recommend !== null;
}

// The optional fields go only when given.
export function feedbackBody(fields: FeedbackFields, appVersion: string | null): Record<string, unknown> {
  const comment = fields.comment.trim();
  return {
    rating: fields.rating,
    recommend: fields.recommend,
    ...(fields.easeOfUse > 0 ? { easeOfUse: fields.easeOfUse } : {}),
    ...(comment ? { comment } : {}),
    ...(appVersion ? { appVersion } : {}),
  };
}
