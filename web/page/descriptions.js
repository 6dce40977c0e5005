// What the server says there is: views and actions with their parameters. The page is drawn from these alone.
import * as api from './api.js';

let views = [];
let actions = [];

export async function load() {
  ({views, actions} = await api.describe());
}

export const allViews = () => views;
export const viewOf = (name) => views.find((view) => view.name === name);
export const parameterOf = (described, name) => described.parameters.find((parameter) => parameter.name === name);
export const kindOf = (described, kind) => described.parameters.find((parameter) => parameter.kind === kind);
export const targetOf = (action) => action.target ? parameterOf(action, action.target) : undefined;

/** The parameter that narrows a view down to a department, or a client, without which it can be shown. */
export const takes = (view, kind) => view.parameters.some((parameter) => parameter.kind === kind);
/** What it takes before it can be shown at all. */
export const needs = (view, kind) => view.parameters.some((parameter) => parameter.kind === kind && parameter.required);

/** Actions on rows of a view. */
export const actionsOn = (view) => actions.filter((action) => targetOf(action)?.source?.view === view.name);
/** Actions on one thing of a kind, such as a department. */
export const actionsOnKind = (kind) => actions.filter((action) => targetOf(action)?.kind === kind);
/** Actions that have no target: those offered at a view, those that take something of a kind. */
export const actionsAt = (view) => actions.filter((action) => !action.target && action.beside === view.name);
export const actionsWith = (kind) => actions.filter((action) => !action.target && takes(action, kind));

/** The view that shows one thing of a kind alone. */
export const viewOfOne = (kind) => views.find((view) => needs(view, kind) &&
  view.parameters.every((parameter) => !parameter.required || parameter.kind === kind));

/** The kind of thing whose number stands in a column: the one that a source names. */
export function kindOfColumn(view, column) {
  for (const {parameters} of [...views, ...actions]) {
    for (const {kind, source} of parameters) {
      if (source?.column !== column) continue;
      // Two tables may each have an "id"; a name of its own says the same wherever it stands.
      if (source.view === view.name || column !== 'id') return kind;
    }
  }
  return undefined;
}

/** A title without what explains it, and without an example. */
export function short(title) {
  const cut = title.split(/[；;：:（(，,]/u)[0].trim();
  return cut.charAt(0).toUpperCase() + cut.slice(1);
}
/** What stands beside a parameter's field: whatever is named by its number is chosen by its name here. */
export function label({help, source}) {
  const plain = short(help).replace(/^(the|an?|its) /iu, '');
  return sentence(source ? plain.replace(/(’s|'s) number$|编号$/u, '') : plain);
}
/** What a choice is called; where its title only explains, its name stands before. */
export function choiceText({name, title}) {
  const isNamed = !/^[a-z -]+$/u.test(title) || title.includes(name.slice(0, 5));
  return sentence(isNamed ? title : `${name}: ${title}`);
}
export const sentence = (text) => text.charAt(0).toUpperCase() + text.slice(1);
